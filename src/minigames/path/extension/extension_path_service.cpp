/*
 * Runs the strand-placing game from the choice of style to the win. The right button leads through
 * GameStart to StartPlacing, which spawns the tool and raises OnGameStart, where the path is made.
 * Each new strand comes back through OnHairSpawned and is weighed as a share of the path's points.
 * GamePlayEnd then stops the placing and wins the state after a pause. Two flags keep repeated
 * calls from starting or ending the placing twice.
 */
#include "minigames/path/extension/extension_path_service.hpp"

#include "minigames/path/extension/paths/path_view.hpp"
#include "minigames/path/extension/steering/bezier_path_view.hpp"
#include "minigames/path/extension/steering/pivot_views.hpp"
#include "minigames/path/extension/window/choice_buttons.hpp"
#include "minigames/shared/choose_by_id.hpp"

namespace tresses {

namespace {

// Seconds.
constexpr float kStartDelay = 1;
// From the start of a drag until the guide hand hides.
constexpr float kGuideHandDelay = 3;
/// After the last strand, before the praise: the finished path is all there is to see.
constexpr float kExtensionWinDelay = 2;

}  // namespace

void HairExtensionPathService::Construct(
    HairExtensionPathConfig& config, IHairExtensionPathSpawner& pathSpawner, IStagesService& stagesService,
    IToolsService& toolsService, IGameplayStatesService& gameplayStatesService, IStarsService& starsService,
    IHairExtensionStrandSpawner& strandSpawner, IHairExtensionSpawnPointService& spawnPointService,
    IHairExtensionCameraHandler& cameraHandler, ICustomersService& customersService,
    IAnnouncementsService& announcementsService, IPlayerControlService& playerControlService) {
  _config = &config;
  _pathSpawner = &pathSpawner;
  _strandSpawner = &strandSpawner;
  _spawnPointService = &spawnPointService;
  _cameraHandler = &cameraHandler;
  _stagesService = &stagesService;
  _toolsService = &toolsService;
  _gameplayStatesService = &gameplayStatesService;
  _starsService = &starsService;
  _customersService = &customersService;
  _announcementsService = &announcementsService;
  _playerControlService = &playerControlService;
}

void HairExtensionPathService::Begin() {
  _strandSpawner->OnHairSpawned.Add(this, &HairExtensionPathService::CheckPassThreshold);
  _strandSpawner->OnHairSpawned.Add(this, &HairExtensionPathService::AutoComplete);
  HairStyleSelectButton::OnButtonPressed.Add(this, &HairExtensionPathService::OnLengthSelected);
  HairExtensionStrandSpawnConfig& strands = *_config->strandSpawnConfig;
  // Written to the shared config before OnBegin is raised, so its handlers already find this
  // stage's list.
  strands.currentStrandConfig =
      ChooseByFinalHairstyle(strands.strandConfigs, &HairExtensionStrandForHair::hairIds,
                             *_stagesService->CurrentStage())
          .strandConfig;
  _gamePlayEndCalled = false;
  OnBegin.Raise();
}

void HairExtensionPathService::End() {
  // A state that is ended from outside must not leave the tool at work.
  StopPlacing();
  HairStyleSelectButton::OnButtonPressed.RemoveAll(this);
  _strandSpawner->OnHairSpawned.RemoveAll(this);
  _playerControlService->DragModule().OnDragStarted.RemoveAll(this);
  OnEnd.Raise();
}

void HairExtensionPathService::OnLengthSelected(HairStyleSelectButton& button, bool isDisabled) {
  if (isDisabled) return;
  // A wrong style shows its failure and leaves the choice open, as the subscription lasts until
  // End.
  if (button.hairBaseConfig->id != _stagesService->CurrentStage()->hairFinal->id) return button.ShowFail();
  button.ShowSuccess();
  GameStart();
}

void HairExtensionPathService::GameStart() {
  _gameplayStatesService->DelayInState(kStartDelay, [this] { StartPlacing(); });
}

void HairExtensionPathService::StartPlacing() {
  // GameStart may be called again during its delay; the second call then finds the flag set and
  // spawns no second tool.
  if (std::exchange(_placing, true)) return;
  _toolsService->SpawnTool(_config->toolID, nullptr);
  // The order matters: the tool must exist before the handlers run, and one of them spawns the
  // path. The lines below use PathView, so they have to follow.
  OnGameStart.Raise();
  _toolsService->AddHairStrandToTool(*_config->strandSpawnConfig->currentStrandConfig.at(0));
  _cameraHandler->SetVerticalFollow(_pathSpawner->PathView()->moveVertical);
  _playerControlService->DragModule().OnDragStarted.Add(this, &HairExtensionPathService::DisableFtue);
  ToggleFtue(true);
}

void HairExtensionPathService::StopPlacing() {
  // Without this guard, an End before any placing would reach through ToggleFtue for a path that
  // was not spawned.
  if (!std::exchange(_placing, false)) return;
  Log::Info("GameEnd");
  _cameraHandler->MoveToFinalCamera();
  _toolsService->DestroyTool();
  ToggleFtue(false);
  OnGameEnd.Raise();
}

void HairExtensionPathService::DisableFtue() {
  _gameplayStatesService->DelayInState(kGuideHandDelay, [this] { ToggleFtue(false); });
}

void HairExtensionPathService::ToggleFtue(bool status) { _pathSpawner->PathView()->ftue->DeActivate(status); }

float HairExtensionPathService::Share() const {
  const int total = _spawnPointService->GetCount();
  // The casts keep the fraction: as integers, 15 of 20 would give 0 instead of 0.75. A path
  // without points counts as nothing done, which avoids a division by zero.
  return total > 0 ? static_cast<float>(_strandSpawner->spawnedCount()) / static_cast<float>(total) : 0;
}

void HairExtensionPathService::CheckPassThreshold() {
  _customersService->ShowFaceAnimationSuccess();
  // Equal counts divide to exactly 1, so `==` works on these floats. The branch below is strict:
  // with a threshold of 0.5, 10 of 20 raises nothing and 11 does.
  if (Share() == 1) {
    GamePlayEnd();
  } else if (Share() > _config->passThreshold) {
    OnPassThreshold.Raise();
  }
}

void HairExtensionPathService::AutoComplete(int spawnPointId) {
  // Ids count from 0 along the path, so of 20 points the last has id 19. Reaching it ends the
  // placing even with gaps behind it, provided the share is above the threshold.
  const bool isLast = spawnPointId + 1 >= std::ssize(_pathSpawner->PathView()->spawnPoints);
  if (isLast && Share() > _config->passThreshold) GamePlayEnd();
}

void HairExtensionPathService::GamePlayEnd() {
  // One strand can both fill the share and be the last on the path, so CheckPassThreshold and
  // AutoComplete may each call this for it. The flag lets one through, and Begin clears it.
  if (std::exchange(_gamePlayEndCalled, true)) return;
  StopPlacing();
  _gameplayStatesService->DelayInState(kExtensionWinDelay, [this] { WinAndRate(); });
}

void HairExtensionPathService::WinAndRate() {
  _gameplayStatesService->WinCurrentState();
  // Reaching the mark exactly is enough: at the default of 0.6, 12 of 20 earns the praise and 11
  // costs a star.
  if (Share() >= _config->missStarProgress) return _announcementsService->Show("Perfect");
  _starsService->MissStars(1);
  _announcementsService->ShowSuccessAnnouncement();
}

void HairExtensionPathService::SpawnPivotView() {
  _pivotView = Instantiate(ChooseById(_config->pivotViews, _stagesService->CurrentStage()->hairPathId));
  _toolPivotRotation = _pivotView->toolPivot->pivotRotation;
  _config->cameraConfig = _pivotView->cameraConfig;
  _config->toolBounds = _pivotView->toolBounds;
  AssingPivotSpeeds();
  // Comes last, when the camera, bounds and speeds of this pivot are already in the shared config.
  _pivotView->Initialize();
}

void HairExtensionPathService::AssingPivotSpeeds() {
  const HairExtensionPivotSpeedForHair& speeds = ChooseByFinalHairstyle(
      _config->pivotSpeeds, &HairExtensionPivotSpeedForHair::hairID, *_stagesService->CurrentStage());
  _config->pivotSpeedConfig = speeds.toolPivotSpeed;
  _config->cameraSpeedConfig = speeds.cameraPivotSpeed;
}

void HairExtensionPathService::SpawnBezierPath() { _bezierPathView = Instantiate(_config->bezierPathView); }

}  // namespace tresses
