#pragma once

#include <optional>

#include "platform/content/config.hpp"
#include "platform/sdk/publisher_sdk.hpp"

namespace tresses {

REFLECTED_ENUM(ESdkScreen, Banner, Interstitial, RateUs, Privacy)

/// What the offline SDK does. Times are real seconds.
struct OfflineSdkConfig : Config {
  float initializationDelay = 0;
  NameMap<std::string> remoteValues;
  /// From the set-up until the remote values are there; null for never, as without a network.
  std::optional<float> remoteFetchDelay = 0.0f;
  bool showsAdvertisements = false;
  /// Every request for one throws, to try the game against a broken SDK.
  bool failsAdvertisements = false;
  float interstitialDuration = 3;
  /// From the moment the core is up.
  bool rewardedVideoReady = false;
  EConsentType consentType = EConsentType::UNKNOWN;
  bool offersPrivacySettings = false;
  /// Without these a request for the screen is only logged.
  bool showsRateUs = false;
  bool showsPrivacyScreen = false;

  REFLECT(OfflineSdkConfig, initializationDelay, remoteValues, remoteFetchDelay, showsAdvertisements,
          failsAdvertisements, interstitialDuration, rewardedVideoReady, consentType, offersPrivacySettings,
          showsRateUs, showsPrivacyScreen)
};

/// The SDK without a network: it does what its config says, and writes to the log what would have been sent.
class OfflineSdk final : public IPublisherSdk {
 public:
  explicit OfflineSdk(const OfflineSdkConfig& config) : _config(config) {}

  /// Does what has come due; once a frame.
  void Step();

  /// It draws nothing itself: the game's placeholder windows follow these. Besides the banner there is one
  /// screen at a time, and the game is silent for it.
  bool IsShowing(ESdkScreen screen) const;
  /// Does nothing unless that screen is showing. The banner stays.
  void Dismiss(ESdkScreen screen);

  void SetUpCore() override;
  bool IsCoreInitialized() const override { return _initialized; }
  bool IsRemoteFetchComplete() const override { return _fetched; }
  std::string GetRemoteValue(std::string_view key) const override;
  bool ShowBanner() override;
  bool ShowInterstitial(std::string_view placement, const Object& owner,
                        std::function<void()> onClosed) override;
  bool IsRewardedVideoReady() const override { return _initialized && _config.rewardedVideoReady; }
  void ShowRateUsPopup() override;
  EConsentType GetConsentType() const override { return _config.consentType; }
  bool ShouldOfferPrivacySettings() const override { return _config.offersPrivacySettings; }
  void ShowPrivacySettings(const Object& owner, std::function<void()> onClosed) override;
  void LogEvent(int target, std::string_view name, const AnalyticsParameters& parameters, bool,
                bool) override;
  void MissionStarted(int missionId, const AnalyticsParameters& parameters) override;
  void MissionCompleted(const AnalyticsParameters& parameters) override;
  void MissionFailed(const AnalyticsParameters& parameters) override;
  void MissionAbandoned(const AnalyticsParameters& parameters) override;
  void LeaveBreadcrumb(std::string_view text) override;

 private:
  struct ShownScreen {
    ESdkScreen kind;
    double since;
    Handle owner;
    std::function<void()> onClosed;
  };

  bool HasPassedSinceSetUp(float seconds) const;
  bool OffersAdvertisement() const;
  /// False when another screen is in the way.
  bool Present(ESdkScreen screen, Handle owner, std::function<void()> onClosed);

  const OfflineSdkConfig& _config;
  std::optional<double> _setUpAt;
  bool _initialized = false;
  bool _fetched = false;
  bool _showsBanner = false;
  std::optional<ShownScreen> _screen;
};

}  // namespace tresses
