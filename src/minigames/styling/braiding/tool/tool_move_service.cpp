#include "minigames/styling/braiding/tool/tool_move_service.hpp"

#include "services/audio/audio_installer.hpp"

namespace tresses {
namespace {

const auto kBraidingSound = RequiredId<SfxClipConfig>("BraidingFormation");

// Seconds.
constexpr float kFirstSegmentDelay = 0.2f;
constexpr float kCameraMoveSeconds = 1;

}  // namespace

void HairBraidingToolMoveService::Construct(HairBraidingConfig& config, IHairBraidingService& service,
                                            IToolsService& toolsService, IPlayerLoop& playerLoop,
                                            IPlayerControlService& playerControlService,
                                            ISfxService& sfxService,
                                            IGameplayStatesService& gameplayStatesService) {
  _config = &config;
  _service = &service;
  _toolsService = &toolsService;
  _playerLoop = &playerLoop;
  _playerControlService = &playerControlService;
  _sfxService = &sfxService;
  _gameplayStatesService = &gameplayStatesService;
  service.OnBegin.Add(this, &HairBraidingToolMoveService::Begin);
  service.OnEnd.Add(this, &HairBraidingToolMoveService::End);
}

void HairBraidingToolMoveService::Begin() {
  _pathView = _service->PathView();
  _config->currentSegement = 0;
  OnAllSegmentEnd.Add(this, &HairBraidingToolMoveService::End);
  PlayerControlDragModule& drag = _playerControlService->DragModule();
  drag.OnDragStarted.Add(this, &HairBraidingToolMoveService::OnDragStarted);
  drag.OnDragEnded.Add(this, &HairBraidingToolMoveService::OnDragEnded);
  // Subscribed once for the whole game, in the frame that spawns the tool: the update does nothing while
  // the tool is hidden, so a segment change need not subscribe anew, which would allocate.
  _toolShown = false;
  _playerLoop->OnUpdateTick.Add(this, &HairBraidingToolMoveService::Update);
  _toolsService->SpawnTool(_config->toolID, nullptr);
  _gameplayStatesService->DelayInState(kFirstSegmentDelay, [this] { AssignSegment(); });
}

void HairBraidingToolMoveService::End() {
  if (!_pathView) return;
  _pathView = nullptr;
  _toolShown = false;
  // The pass button ends the game while the finger is still counted as down.
  OnDragEnded();
  OnAllSegmentEnd.RemoveAll(this);
  _playerLoop->OnUpdateTick.RemoveAll(this);
  _playerControlService->DragModule().OnDragStarted.RemoveAll(this);
  _playerControlService->DragModule().OnDragEnded.RemoveAll(this);
  _toolsService->DestroyTool();
}

HairBraidingSegmentData& HairBraidingToolMoveService::CurrentSegment() const {
  return _pathView->braidingSegments.at(_config->currentSegement);
}

void HairBraidingToolMoveService::AssignSegment() {
  if (_config->currentSegement > 0) {
    _toolShown = false;
    _toolsService->CurrentTool()->gameObjectCached->SetActive(false);
  }
  OnSegmentStart.Raise(_config->currentSegement);
  CurrentSegment().segment->Initialize(CurrentSegment().startValue);
  _gameplayStatesService->DelayInState(kCameraMoveSeconds, [this] { ShowTool(); });
}

void HairBraidingToolMoveService::ShowTool() {
  // This frame's tick is over, and the tool must not be seen where the last braid ended.
  CurrentSegment().segment->MoveTool();
  _toolShown = true;
  _toolsService->CurrentTool()->gameObjectCached->SetActive(true);
}

void HairBraidingToolMoveService::Update() {
  if (!_pathView || !_toolShown) return;  // ended earlier in this very tick, or between segments
  const HairBraidingSegmentData& data = CurrentSegment();
  HairBraidingSegment& segment = *data.segment;
  segment.MoveTool();
  if (!_inputHeld) return;

  OnToolMove.Raise();
  segment.SetLerpValue(segment.lerpValue + Time::Delta() * _config->lerpSpeed);
  if (!std::exchange(_isPlayingAudio, true)) _sfxService->PlayContinuousSfx(kBraidingSound);
  if (segment.lerpValue >= std::min(data.finishValue, 1.0f)) NextSegment();
}

void HairBraidingToolMoveService::NextSegment() {
  // Each braid takes a press of its own.
  OnDragEnded();
  OnSegmentEnd.Raise(_config->currentSegement);
  if (++_config->currentSegement < std::ssize(_pathView->braidingSegments)) return AssignSegment();
  OnAllSegmentEnd.Raise();
}

void HairBraidingToolMoveService::OnDragStarted() {
  _inputHeld = true;
  if (const auto animation = _toolsService->CurrentToolAnimation()) animation->StartAnim();
}

void HairBraidingToolMoveService::OnDragEnded() {
  _inputHeld = _isPlayingAudio = false;
  if (const auto animation = _toolsService->CurrentToolAnimation()) animation->EndAnim();
  _sfxService->StopContinuousSfx(kBraidingSound);
}

}  // namespace tresses
