/*
 * Runs the braiding game from start to win. Begin spawns the stage's path and announces the start;
 * when the tool reports that all segments are done, GameEnd shows the success message and wins the
 * state after a pause.
 */
#include "minigames/styling/braiding/braiding_service.hpp"

#include "minigames/shared/choose_by_id.hpp"

namespace tresses {
namespace {

/// Seconds in which to admire the braids.
constexpr float kBraidingWinDelay = 2;

}  // namespace

void HairBraidingService::Construct(HairBraidingConfig& config, IHairBraidingToolMoveService& toolMoveService,
                                    IStagesService& stagesService,
                                    IGameplayStatesService& gameplayStatesService,
                                    IAnnouncementsService& announcementsService) {
  _config = &config;
  _toolMoveService = &toolMoveService;
  _stagesService = &stagesService;
  _gameplayStatesService = &gameplayStatesService;
  _announcementsService = &announcementsService;
}

void HairBraidingService::Begin() {
  _toolMoveService->OnAllSegmentEnd.Add(this, &HairBraidingService::GameEnd);
  // The path must exist before OnBegin is raised, so that listeners can use PathView.
  SpawnPathView();
  OnBegin.Raise();
}

void HairBraidingService::End() {
  _toolMoveService->OnAllSegmentEnd.RemoveAll(this);
  // The path goes before OnEnd is raised, so listeners to that event must not count on it.
  Destroy(_pathView->Owner());
  OnEnd.Raise();
}

void HairBraidingService::SpawnPathView() {
  // Removes an earlier path first, so that two never stand in the scene together.
  if (_pathView) Destroy(_pathView->Owner());
  _pathView = Instantiate(ChooseById(_config->pathViews, _stagesService->CurrentStage()->hairBraidingPathId));
}

void HairBraidingService::GameEnd() {
  _announcementsService->ShowSuccessAnnouncement();
  _gameplayStatesService->DelayInState(kBraidingWinDelay,
                                       [this] { _gameplayStatesService->WinCurrentState(); });
}

}  // namespace tresses
