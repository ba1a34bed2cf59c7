#pragma once

#include "platform/sdk/publisher_sdk.hpp"

namespace tresses {

/// The SDK's own mission calls, with a saved note of whether a mission is under way.
struct VemoAnalyticsManager {
  static void MissionStarted(int missionID, const AnalyticsParameters& parameters);
  static void MissionCompleted(const AnalyticsParameters& parameters);
  static void MissionFailed(const AnalyticsParameters& parameters);
  static void MissionAbandoned(const AnalyticsParameters& parameters);
  /// During a mission it first takes "missionID" out of `parameters`.
  static void LogCustomEvent(std::string_view name, AnalyticsParameters& parameters);
};

}  // namespace tresses
