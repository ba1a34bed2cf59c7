/*
 * Settles the feature flags at launch and then announces them through `RemoteConfigLoaded`. A
 * saved override is applied in the created step and announced in the first frame, without waiting
 * for a remote fetch. Otherwise a poll with a time limit runs beside the SDK's completion event,
 * and whichever ends first applies the remote values and raises the event. `_resolved` turns the
 * later one away, so the flags are settled once.
 */
#include "app/launch/remote_config_controller.hpp"

#include "platform/core/text.hpp"
#include "platform/sdk/publisher_sdk.hpp"
#include "platform/store/saved_keys.hpp"
#include "platform/store/store.hpp"

namespace tresses {
namespace {

constexpr std::string_view kOverrideKey = "overrideTestGroup";
const SavedKeys::Known knownOverrideKeys{SavedKeys::Kind::Text(), {kOverrideKey}};

/// Testers put this in the save by hand: "1" or "0" for each flag, joined by ';'.
std::optional<std::string> SavedOverride() { return Store::FindString(kOverrideKey); }

const char* Written(bool value) { return value ? "True" : "False"; }

}  // namespace

REGISTER_TYPE(NarvoRemoteConfigController);

void NarvoRemoteConfigController::OnCreated() {
  if (const auto parts = SavedOverride()) return ApplyOverride(*parts);
  StartRoutine(CheckTimeout(_timeoutInSeconds));
  IPublisherSdk::Get().OnRemoteFetchCompleted.Add(this, &NarvoRemoteConfigController::OnRemoteConfigReady);
}

void NarvoRemoteConfigController::OnFirstFrame() {
  // The flags were already overridden in `OnCreated`; only the announcement waits until now.
  if (SavedOverride()) RemoteConfigLoaded.Raise(false);
}

void NarvoRemoteConfigController::ApplyOverride(std::string_view parts) {
  if (!HasRemoteConfigFile()) return;
  const std::vector<std::string_view> states = Split(parts, ';');
  const auto& features = remoteConfigFile->configurableFeatures;
  // Parts are matched to flags by position, and the shorter list sets the limit. With three flags,
  // "1;0" turns the first on and the second off, and leaves the third as it was. Any part other
  // than "1" means off.
  for (size_t i = 0; i < std::min(features.size(), states.size()); ++i) {
    remoteConfigFile->SetFeatureState(features[i].featureId, states[i] == "1");
  }
  Log::Info("RemoteConfig: overriden by App");
}

Routine NarvoRemoteConfigController::CheckTimeout(float remainingTime) {
  // Completion is tested before the time left, so a finished fetch wins even at zero. From 3
  // seconds, the tests fall at 3, 2, 1 and 0, and the last one gives up after three waits.
  for (; !IPublisherSdk::Get().IsRemoteFetchComplete(); remainingTime -= 1) {
    if (remainingTime <= 0) co_return OnRemoteConfigTimeout();
    co_await Wait{1};
  }
  Log::Info("RemoteConfig: Remote ready : True remaining time: {}", remainingTime);
  OnRemoteConfigReady(true);
}

void NarvoRemoteConfigController::OnRemoteConfigReady(bool isReady) {
  // Marks the flags as settled and learns in the same step whether they already were. Both the
  // poll and the SDK's event can lead here.
  if (std::exchange(_resolved, true)) return;
  Log::Info("RemoteConfig: OnRemoteConfigReady - {}", Written(isReady));
  ApplyRemoteConfiguration();
  Log::Info("RemoteConfig: Remote Configuration applied succesfully!");
  RemoteConfigLoaded.Raise(true);
}

void NarvoRemoteConfigController::OnRemoteConfigTimeout() {
  // Once this has passed, a fetch that completes late is ignored, so the flags do not change under
  // a game that has begun to load.
  if (std::exchange(_resolved, true)) return;
  Log::Info("RemoteConfig: OnRemoteConfigTimeout");
  ApplyRemoteConfiguration();
  Log::Info("RemoteConfig: Remote Configuration applied on timeout!");
  RemoteConfigLoaded.Raise(false);
}

void NarvoRemoteConfigController::ApplyRemoteConfiguration() {
  if (!HasRemoteConfigFile()) return;
  for (NarvoConfigurableFeature& feature : remoteConfigFile->configurableFeatures) {
    // The flag's present state serves as the default, so a flag without a usable remote value
    // keeps it.
    feature.featureState = GetBool(feature.featureId, feature.featureState);
  }
}

bool NarvoRemoteConfigController::HasRemoteConfigFile() const {
  if (remoteConfigFile) return true;
  Log::Info(
      "RemoteConfig: Remote Config File is missing. Please create and provide remote config file to the "
      "controller.");
  return false;
}

bool NarvoRemoteConfigController::GetBool(const std::string& key, bool defaultVal) {
  Log::Info("SetDefaultConfig:: Enter");
  const std::string value = IPublisherSdk::Get().GetRemoteValue(key);
  if (value.empty()) {
    Log::Warning("Can't find remote value for key {0}, returning default value ({1})", key,
                 Written(defaultVal));
    return defaultVal;
  }
  // Text that `ParseBool` does not accept still counts below if it is exactly "1" or "0"; anything
  // else falls back to the default.
  if (const std::optional<bool> parsed = ParseBool(value)) {
    Log::Info("Returning remote bool value : {} , {}", key, Written(*parsed));
    return *parsed;
  }
  if (value == "1" || value == "0") {
    Log::Info("Returning remote string value : {} , {}", key, value);
    return value == "1";
  }
  Log::Warning("Can't parse remote value {0} for key {1}, returning default value ({2})", value, key,
               Written(defaultVal));
  Log::Info("SetDefaultConfig:: Exit: Key = {} Value ={}", key, Written(defaultVal));
  return defaultVal;
}

}  // namespace tresses
