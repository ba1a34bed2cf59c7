/*
 * Passes mission calls on to the SDK and keeps a flag in the store for whether a mission is
 * active. Starting sets the flag, and completing, failing or abandoning clears it, in each case
 * before the SDK is called. LogCustomEvent reads it back to decide what to send.
 */
#include "services/analytics/vemo_analytics_manager.hpp"

#include "platform/store/saved_keys.hpp"
#include "platform/store/store.hpp"
#include "services/analytics/analytics_service.hpp"

namespace tresses {
namespace {

constexpr std::string_view kMissionActiveKey = "IS_MISSION_STARTED";
const SavedKeys::Known knownMissionKeys{SavedKeys::Kind::Flag(), {kMissionActiveKey}};

// The bool is saved as 1 or 0, and LogCustomEvent takes any nonzero value as active.
void SetMissionActive(bool active) { Store::SetInt(kMissionActiveKey, active); }

}  // namespace

void VemoAnalyticsManager::MissionStarted(int missionID, const AnalyticsParameters& parameters) {
  IPublisherSdk::Get().LeaveBreadcrumb(
      fmt::format("VemoAnalyticsManager:: MissionStarted -> missionID = {}", missionID));
  SetMissionActive(true);
  IPublisherSdk::Get().MissionStarted(missionID, parameters);
}

void VemoAnalyticsManager::MissionCompleted(const AnalyticsParameters& parameters) {
  IPublisherSdk::Get().LeaveBreadcrumb("VemoAnalyticsManager:: MissionCompleted");
  SetMissionActive(false);
  IPublisherSdk::Get().MissionCompleted(parameters);
}

void VemoAnalyticsManager::MissionFailed(const AnalyticsParameters& parameters) {
  SetMissionActive(false);
  IPublisherSdk::Get().MissionFailed(parameters);
}

void VemoAnalyticsManager::MissionAbandoned(const AnalyticsParameters& parameters) {
  SetMissionActive(false);
  IPublisherSdk::Get().MissionAbandoned(parameters);
}

void VemoAnalyticsManager::LogCustomEvent(std::string_view name, AnalyticsParameters& parameters) {
  IPublisherSdk::Get().LeaveBreadcrumb(
      fmt::format("VemoAnalyticsManager:: LogCustomEvent -> eventName = {}", name));
  // Removes each entry with that key from the caller's own list, so it stays shorter after the
  // call.
  if (Store::GetInt(kMissionActiveKey) != 0)
    std::erase_if(parameters, [](const auto& parameter) { return parameter.first == "missionID"; });
  AnalyticsService::FireCustomEvent(name, parameters);
}

}  // namespace tresses
