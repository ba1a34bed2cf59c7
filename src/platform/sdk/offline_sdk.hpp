#pragma once

#include <optional>

#include "platform/content/config.hpp"
#include "platform/sdk/publisher_sdk.hpp"

namespace tresses {

/// What the offline SDK does. Times are real seconds.
struct OfflineSdkConfig : Config {
  float initializationDelay = 0;
  NameMap<std::string> remoteValues;
  /// From the set-up until the remote values are there; null for never, as without a network.
  std::optional<float> remoteFetchDelay = 0.0f;
  bool showsAdvertisements = false;
  float interstitialDuration = 3;
  /// From the moment the core is up.
  bool rewardedVideoReady = false;
  EConsentType consentType = EConsentType::UNKNOWN;
  bool offersPrivacySettings = false;

  REFLECT(OfflineSdkConfig, initializationDelay, remoteValues, remoteFetchDelay, showsAdvertisements,
          interstitialDuration, rewardedVideoReady, consentType, offersPrivacySettings)
};

/// The SDK without a network: it does what its config says, and writes to the log what would have been sent.
class OfflineSdk final : public IPublisherSdk {
 public:
  explicit OfflineSdk(const OfflineSdkConfig& config) : _config(config) {}

  /// Does what has come due; once a frame.
  void Step();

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
  struct Interstitial {
    double closesAt;
    Handle owner;
    std::function<void()> onClosed;
  };

  bool HasPassedSinceSetUp(float seconds) const;
  void CloseInterstitial();

  const OfflineSdkConfig& _config;
  std::optional<double> _setUpAt;
  bool _initialized = false;
  bool _fetched = false;
  std::optional<Interstitial> _interstitial;
};

}  // namespace tresses
