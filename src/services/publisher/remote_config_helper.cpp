/*
 * Reads remote values as text from the publisher SDK and parses them into the requested type. The
 * single instance also records readiness, which is reported by the SDK's fetch event or at the end
 * of `WaitForRemote`.
 */
#include "services/publisher/remote_config_helper.hpp"

#include "platform/core/text.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/sdk/publisher_sdk.hpp"

namespace tresses {
namespace {

std::string RemoteValue(std::string_view key) { return IPublisherSdk::Get().GetRemoteValue(key); }

}  // namespace

REGISTER_TYPE(RemoteConfigHelper);

int RemoteConfigHelper::GetInt(std::string_view key, int fallback) {
  return ParseInt(Trim(RemoteValue(key))).value_or(fallback);
}

float RemoteConfigHelper::GetFloat(std::string_view key, float fallback) {
  return ParseFloat(Trim(RemoteValue(key))).value_or(fallback);
}

bool RemoteConfigHelper::GetBool(std::string_view key, bool fallback) {
  const std::string value = RemoteValue(key);
  if (value == "1" || value == "0") return value == "1";
  return ParseBool(value).value_or(fallback);
}

std::string RemoteConfigHelper::GetString(std::string_view key, std::string_view fallback) {
  const std::string value = RemoteValue(key);
  return value.empty() ? std::string(fallback) : value;
}

void RemoteConfigHelper::OnCreated() {
  // A second instance leaves before it subscribes, so `Instance` and its readiness stay untouched.
  if (Instance) return Destroy(*this);
  Instance = *this;
  Scenes::KeepAcrossScenes(Owner());
  IPublisherSdk::Get().OnRemoteFetchCompleted.Add(this, &RemoteConfigHelper::ReportReady);
}

Routine RemoteConfigHelper::WaitForRemote(float remainingTime) {
  // The time is used up in whole seconds: 2.5 allows up to three waits, at 2.5, 1.5 and 0.5. With
  // 0 or less it reports at once.
  for (; remainingTime > 0 && !IPublisherSdk::Get().IsRemoteFetchComplete(); remainingTime -= 1) {
    co_await Wait{1};
  }
  ReportReady();
}

// Both the fetch event and the wait lead here, so listeners can be called more than once.
void RemoteConfigHelper::ReportReady() {
  _isRemoteReady = true;
  OnRemoteReady.Raise(true);
}

}  // namespace tresses
