#pragma once

#include "flow/gameplay_states/gameplay_state.hpp"
#include "platform/inject/installer.hpp"
#include "platform/sdk/publisher_sdk.hpp"

namespace tresses {

class IAdsService;
class IComparisonService;
class IGameplayStatesService;
class IStagesService;
class IStarsService;

/// Reports the course of the game to the publisher: a stage is a mission, and a state a mini-level.
class AnalyticsService final : public Service {
 public:
  void Construct(IStagesService& stagesService, IGameplayStatesService& gameplayStatesService,
                 IAdsService& adsService, IStarsService& starsService, IComparisonService& comparisonService);

  static void FireCustomEvent(std::string_view name, const AnalyticsParameters& parameters);

 private:
  void FireMissionEvent(std::string_view name, std::initializer_list<AnalyticsParameter> extra = {});
  void FireMiniLevelEvent(std::string_view name, EGameplayState state);
  void ListenToRewardedVideos(IAdsService& adsService);

  int _missionId = 0;               ///< the spawned stage's id + 1
  int _miniLevelId = 0;             ///< the states started since that spawn
  AnalyticsParameters _parameters;  ///< of the event being fired, kept for its room
};

struct AnalyticsInstaller : Installer {
  void InstallBindings(Container& container) override;

  REFLECT(AnalyticsInstaller)
};

}  // namespace tresses
