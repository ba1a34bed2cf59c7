#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/content/reflect.hpp"
#include "platform/core/ambient.hpp"
#include "platform/core/event.hpp"

namespace tresses {

REFLECTED_ENUM(EConsentType, UA, NPA, PA, NE, UNKNOWN)

/// In the order of insertion. Names and texts are views, of constants in the game: an event's parameters are
/// put together often, and must not allocate; whoever takes them copies what it keeps.
using AnalyticsParameter = std::pair<std::string_view, std::variant<int, bool, std::string_view>>;
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The game's one door to the outside world. `IPublisherSdk::Get()` is the running one.
class IPublisherSdk : public Ambient<IPublisherSdk> {
 public:
  /// The fetch of the remote values is over; true when they are ready.
  Event<bool> OnRemoteFetchCompleted;
  /// True while an advertisement or another screen of the SDK needs the game silent, false afterwards.
  Event<bool> OnMusicPause;
  Event<bool> OnRewardedVideoReadyChanged;

  virtual ~IPublisherSdk() = default;

  /// Starts the SDK and its fetch. The core may take a while to come up.
  virtual void SetUpCore() = 0;
  virtual bool IsCoreInitialized() const = 0;

  virtual bool IsRemoteFetchComplete() const = 0;
  /// Empty when the key has no value, or none has been fetched yet.
  virtual std::string GetRemoteValue(std::string_view key) const = 0;

  /// These answer whether an advertisement shows.
  virtual bool ShowBanner() = 0;
  /// If one shows, `onClosed` runs once after it closes, unless `owner` is gone by then.
  virtual bool ShowInterstitial(std::string_view placement, const Object& owner,
                                std::function<void()> onClosed) = 0;
  virtual bool IsRewardedVideoReady() const = 0;

  virtual void ShowRateUsPopup() = 0;

  virtual EConsentType GetConsentType() const = 0;
  virtual bool ShouldOfferPrivacySettings() const = 0;
  /// `onClosed` may be empty.
  virtual void ShowPrivacySettings(const Object& owner, std::function<void()> onClosed) = 0;

  /// `target` and the two flags mean something to the SDK alone.
  virtual void LogEvent(int target, std::string_view name, const AnalyticsParameters& parameters,
                        bool firstFlag, bool secondFlag) = 0;
  virtual void MissionStarted(int missionId, const AnalyticsParameters& parameters) = 0;
  virtual void MissionCompleted(const AnalyticsParameters& parameters) = 0;
  virtual void MissionFailed(const AnalyticsParameters& parameters) = 0;
  virtual void MissionAbandoned(const AnalyticsParameters& parameters) = 0;
  virtual void LeaveBreadcrumb(std::string_view text) = 0;
};

}  // namespace tresses
