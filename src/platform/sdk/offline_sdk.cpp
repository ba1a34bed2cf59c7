#include "platform/sdk/offline_sdk.hpp"

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

/// As " key=value key=value". A formatter, so that nothing is put together unless the log is verbose.
template <>
struct fmt::formatter<tresses::AnalyticsParameters> : fmt::formatter<fmt::string_view> {
  auto format(const tresses::AnalyticsParameters& parameters, fmt::format_context& context) const {
    for (const auto& parameter : parameters) {
      std::visit([&](const auto& value) { fmt::format_to(context.out(), " {}={}", parameter.first, value); },
                 parameter.second);
    }
    return context.out();
  }
};

namespace tresses {

REGISTER_TYPE(OfflineSdkConfig);

void OfflineSdk::SetUpCore() {
  if (!_setUpAt) _setUpAt = Time::RealNow();
  Step();
}

bool OfflineSdk::HasPassedSinceSetUp(float seconds) const {
  return _setUpAt && Time::RealNow() + Time::kSlack >= *_setUpAt + seconds;
}

void OfflineSdk::Step() {
  if (!_initialized && HasPassedSinceSetUp(_config.initializationDelay)) {
    _initialized = true;
    if (IsRewardedVideoReady()) OnRewardedVideoReadyChanged.Raise(true);
  }
  if (!_fetched && _config.remoteFetchDelay && HasPassedSinceSetUp(*_config.remoteFetchDelay)) {
    _fetched = true;
    OnRemoteFetchCompleted.Raise(true);
  }
  if (_interstitial && Time::RealNow() + Time::kSlack >= _interstitial->closesAt) CloseInterstitial();
}

std::string OfflineSdk::GetRemoteValue(std::string_view key) const {
  const auto found = _config.remoteValues.find(key);
  return _fetched && found != _config.remoteValues.end() ? found->second : "";
}

bool OfflineSdk::ShowBanner() {
  if (_config.showsAdvertisements) Log::Info("SDK: banner");
  return _config.showsAdvertisements;
}

bool OfflineSdk::ShowInterstitial(std::string_view placement, const Object& owner,
                                  std::function<void()> onClosed) {
  if (!_config.showsAdvertisements || _interstitial) return false;
  Log::Info("SDK: interstitial {}", placement);
  _interstitial = {Time::RealNow() + _config.interstitialDuration, owner.GetHandle(), std::move(onClosed)};
  OnMusicPause.Raise(true);
  return true;
}

void OfflineSdk::CloseInterstitial() {
  const Interstitial closed = *std::exchange(_interstitial, std::nullopt);
  OnMusicPause.Raise(false);
  if (closed.owner.IsAlive() && closed.onClosed) Guarded("after an interstitial", closed.onClosed);
}

void OfflineSdk::ShowRateUsPopup() { Log::Info("SDK: rate-us popup"); }

void OfflineSdk::ShowPrivacySettings(const Object&, std::function<void()> onClosed) {
  Log::Info("SDK: privacy settings");
  if (onClosed) onClosed();
}

void OfflineSdk::LogEvent(int target, std::string_view name, const AnalyticsParameters& parameters, bool,
                          bool) {
  Log::Info("SDK: event {} to target {}{}", name, target, parameters);
}

void OfflineSdk::MissionStarted(int missionId, const AnalyticsParameters& parameters) {
  Log::Info("SDK: mission {} started{}", missionId, parameters);
}

void OfflineSdk::MissionCompleted(const AnalyticsParameters& parameters) {
  Log::Info("SDK: mission completed{}", parameters);
}

void OfflineSdk::MissionFailed(const AnalyticsParameters& parameters) {
  Log::Info("SDK: mission failed{}", parameters);
}

void OfflineSdk::MissionAbandoned(const AnalyticsParameters& parameters) {
  Log::Info("SDK: mission abandoned{}", parameters);
}

void OfflineSdk::LeaveBreadcrumb(std::string_view text) { Log::Info("SDK: breadcrumb {}", text); }

}  // namespace tresses
