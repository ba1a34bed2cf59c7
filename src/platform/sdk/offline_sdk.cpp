/*
 * Imitates the publisher SDK from its config. Set-up records a start time, and `Step` compares the
 * real clock with it to bring up the core, complete the fetch and close an interstitial whose time
 * is over, raising the matching events. Screens other than the banner share the single slot
 * `_screen`, which `Present` fills and `Dismiss` empties; analytics calls only write to the log.
 */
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
  // Only the first call sets the start; a repeated one does not restart the delays.
  if (!_setUpAt) _setUpAt = Time::RealNow();
  // Stepping at once lets delays of 0 come due within this call.
  Step();
}

bool OfflineSdk::HasPassedSinceSetUp(float seconds) const {
  return _setUpAt && Time::RealNow() + Time::kSlack >= *_setUpAt + seconds;
}

void OfflineSdk::Step() {
  if (!_initialized && HasPassedSinceSetUp(_config.initializationDelay)) {
    // Set before the check below, because `IsRewardedVideoReady` is false until the core is up.
    _initialized = true;
    if (IsRewardedVideoReady()) OnRewardedVideoReadyChanged.Raise(true);
  }
  // A delay of 0 still counts as set here, since the test is whether the optional holds a value.
  if (!_fetched && _config.remoteFetchDelay && HasPassedSinceSetUp(*_config.remoteFetchDelay)) {
    _fetched = true;
    OnRemoteFetchCompleted.Raise(true);
  }
  // With a duration of 3, a screen shown at 10 is closed from 13 on. `Dismiss` checks the kind, so
  // the other screens stay open however long they have been up.
  if (_screen && Time::RealNow() + Time::kSlack >= _screen->since + _config.interstitialDuration)
    Dismiss(ESdkScreen::Interstitial);
}

std::string OfflineSdk::GetRemoteValue(std::string_view key) const {
  const auto found = _config.remoteValues.find(key);
  return _fetched && found != _config.remoteValues.end() ? found->second : "";
}

bool OfflineSdk::IsShowing(ESdkScreen screen) const {
  return screen == ESdkScreen::Banner ? _showsBanner : _screen && _screen->kind == screen;
}

bool OfflineSdk::Present(ESdkScreen screen, Handle owner, std::function<void()> onClosed) {
  if (_screen) return false;
  _screen = {screen, Time::RealNow(), owner, std::move(onClosed)};
  // Raised once the slot is filled, so a handler that asks `IsShowing` already sees the screen.
  OnMusicPause.Raise(true);
  return true;
}

void OfflineSdk::Dismiss(ESdkScreen screen) {
  if (!_screen || _screen->kind != screen) return;
  // The slot is emptied before anything is called, so a handler or `onClosed` may present the next
  // screen.
  const ShownScreen closed = *std::exchange(_screen, std::nullopt);
  OnMusicPause.Raise(false);
  if (closed.onClosed && closed.owner.IsAlive()) Guarded("after a screen of the SDK", closed.onClosed);
}

bool OfflineSdk::OffersAdvertisement() const {
  if (_config.failsAdvertisements) Fail("the SDK is set to fail");
  return _config.showsAdvertisements;
}

bool OfflineSdk::ShowBanner() {
  // When the config makes this throw, `_showsBanner` keeps its earlier value.
  _showsBanner = OffersAdvertisement();
  if (_showsBanner) Log::Info("SDK: banner");
  return _showsBanner;
}

bool OfflineSdk::ShowInterstitial(std::string_view placement, const Object& owner,
                                  std::function<void()> onClosed) {
  // The offer is checked first, so a refusal leaves the slot untouched. `onClosed` does not run
  // when this returns false.
  if (!OffersAdvertisement() || !Present(ESdkScreen::Interstitial, owner.GetHandle(), std::move(onClosed)))
    return false;
  Log::Info("SDK: interstitial {}", placement);
  return true;
}

void OfflineSdk::ShowRateUsPopup() {
  Log::Info("SDK: rate-us popup");
  if (_config.showsRateUs) Present(ESdkScreen::RateUs, {}, {});
}

void OfflineSdk::ShowPrivacySettings(const Object& owner, std::function<void()> onClosed) {
  Log::Info("SDK: privacy settings");
  // `onClosed` is copied here, not moved, because it is still needed below when no screen could be
  // presented.
  if (_config.showsPrivacyScreen && Present(ESdkScreen::Privacy, owner.GetHandle(), onClosed)) return;
  if (onClosed) onClosed();
}

void OfflineSdk::LogEvent(int target, std::string_view name, const AnalyticsParameters& parameters, bool,
                          bool) {
  // No space before the last placeholder: each formatted parameter brings its own.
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
