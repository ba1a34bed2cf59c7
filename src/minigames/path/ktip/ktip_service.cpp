/*
 * Runs the K-tip state from the camera's move to the final painting. `Begin` waits for the camera,
 * then `LayOut` spawns tool and layout, resets the counters and raises `OnBegin`. During play,
 * point index, group index and the running point total are kept here but are also set from
 * outside, and must agree with each other. `Undo` steps them back, `GameEnd` rates the work and
 * paints after a delay, and `End` cleans up however the state finished.
 */
#include "minigames/path/ktip/ktip_service.hpp"

#include "hair/painting/vertex_painting.hpp"
#include "minigames/path/ktip/window/ktip_color_button.hpp"
#include "minigames/shared/choose_by_id.hpp"
#include "minigames/shared/has_state.hpp"

namespace tresses {
namespace {

const auto kCamera = RequiredId<CameraStateConfig>("Ktip");

/// Seconds: for the camera to arrive, a beat after that, and for the player to see the finished row.
constexpr float kCameraDelay = 1, kLayOutDelay = 0.5f, kPaintDelay = 1.5f;

}  // namespace

void KTipExtensionService::Construct(ICameraService& cameraService,
                                     IGameplayStatesService& gameplayStatesService,
                                     KTipExtensionConfig& config, IHairService& hairService,
                                     IStagesService& stagesService, IStrandsService& strandsService,
                                     IToolsService& toolsService, IStarsService& starsService,
                                     IAnnouncementsService& announcementsService) {
  _cameraService = &cameraService;
  _gameplayStatesService = &gameplayStatesService;
  _config = &config;
  _hairService = &hairService;
  _stagesService = &stagesService;
  _strandsService = &strandsService;
  _toolsService = &toolsService;
  _starsService = &starsService;
  _announcementsService = &announcementsService;
  hairService.OnHairSpawned.Add(this, &KTipExtensionService::Preload);
}

/// Reading the style's meshes takes longer than a frame. It goes unnoticed as the customer arrives, but not
/// under the player's finger.
void KTipExtensionService::Preload() {
  const Ref<VertexPeinting> painter = _hairService->Hair()->vertexPainting;
  if (painter && HasState(*_stagesService->CurrentStage(), EGameplayState::KTipExtension))
    painter->Initialize();
}

void KTipExtensionService::Begin() {
  _cameraService->ChangeCameraState(kCamera, false);
  // The second delay starts when the first is over, so the layout appears 1.5 s after the state
  // begins.
  _gameplayStatesService->DelayInState(
      kCameraDelay, [this] { _gameplayStatesService->DelayInState(kLayOutDelay, [this] { LayOut(); }); });
}

void KTipExtensionService::End() {
  // Cleared before `OnEnd` goes out, so `Undo` does nothing from here on. Listeners still find the
  // layout and the tool, which are destroyed afterwards. Both may be missing if the state ends
  // before `LayOut` has run.
  _playing = false;
  OnEnd.Raise();
  if (_layout) Destroy(_layout->Owner());
  if (_handTool) Destroy(*_handTool);
}

void KTipExtensionService::LayOut() {
  // Tool and layout must both exist before `Init`, because setting the point index there moves the
  // current tool to a point of the layout.
  _handTool = CreateObject("Hand Tool");
  _toolsService->SpawnTool(_config->toolId, _handTool.Get());
  _layout = Instantiate(ChooseById(_config->pointList, _stagesService->CurrentStage()->ktipId));
  _totalPointCount = _layout->PointCount();
  Init();
  OnBegin.Raise();
}

void KTipExtensionService::Init() {
  _playing = true;
  _correctCount = 0;
  // With no yaw index remembered, the first `SetGroupCamera` counts as a turn and raises
  // `OnButtonReleased`.
  _cameraIndex = kNoCameraIndex;
  SetCurrentPointIndex(0);
  _spawnedStrands.clear();
  AddLevelStrandConfigs();
  _currentGroupIndex = 0;
  _group = _layout->GetGroup(0);
  _currentGroupsCount = _group->GetGroupCount();
  SetGroupCamera();
  OnCorrectSpawn.Raise(_correctCount);
  _oneToOnePaint = _config->IsOneToOne(*_stagesService->CurrentStage());
}

void KTipExtensionService::AddLevelStrandConfigs() {
  _levelStrands.clear();
  for (const std::string& colorId : _stagesService->CurrentStage()->ktipColorsId) {
    // An unknown colour is stored as none, not left out, so the indices keep matching the stage's
    // `ktipColorsId`.
    _levelStrands.push_back(_config->FindColor(colorId));
  }
}

void KTipExtensionService::SetCurrentPointIndex(int index) {
  _currentPointIndex = index;
  MoveHand();
}

void KTipExtensionService::MoveHand() {
  const SceneObject& point = *_layout->pointTransform.at(_currentPointIndex);
  SceneObject& tool = *_toolsService->CurrentTool()->transformCached;
  tool.SetPosition(point.Position());
  // Only the yaw follows the point. The tool keeps its own pitch and roll.
  tool.SetEuler({tool.Euler().x, point.Euler().y, tool.Euler().z});
}

void KTipExtensionService::AssignGroupChanged(bool increment) {
  AssingCurrentGroup(increment);
  SetGroupCamera();
}

// `_currentGroupIndex` must be set beforehand. `_currentGroupsCount` is a running total: groups of
// 4 and 6 points give 4, then 10. `Undo` passes false because it has already lowered the total.
void KTipExtensionService::AssingCurrentGroup(bool increment) {
  _group = _layout->GetGroup(_currentGroupIndex);
  if (increment) _currentGroupsCount += _group->GetGroupCount();
  OnGroupChanged.Raise(*_group);
}

// Only a new yaw index counts as a turn. Two groups that differ in pitch alone let the hold
// continue.
void KTipExtensionService::SetGroupCamera() {
  const size_t yawIndex = IndexOf(_group->cameraYIndex);
  const float pitch = _config->cameraXConfigs.at(IndexOf(_group->cameraXIndex));
  _cameraService->SetRotationOffset({pitch, _config->cameraYConfigs.at(yawIndex), 0}, false);
  // A turn of the camera ends the hold, so that one colour does not run on into the next group.
  if (std::exchange(_cameraIndex, yawIndex) != yawIndex) KTipHairColorButton::OnButtonReleased.Raise();
}

void KTipExtensionService::Undo() {
  if (!_playing || _spawnedStrands.empty()) return;
  const Ref<StrandView> strand = _spawnedStrands.back();
  // The painter is removed by the strand's transform, so this has to come before the strand is
  // deleted.
  if (!_oneToOnePaint) _hairService->RemovePainter(*strand->transformCached);
  _spawnedStrands.pop_back();
  _strandsService->DeleteStrand(strand);
  OnUndo.Raise();

  SetCurrentPointIndex(_currentPointIndex - 1);
  KTipPointView& view = *_layout->pointViews.at(_currentPointIndex);
  if (view.correctKtip) --_correctCount;
  // Takes the total back across a group border. With groups of 4 and 6, a total of 10 and the
  // point index going from 4 to 3, the group starts at 4, so the total becomes 4 and the previous
  // group becomes current. Going from 5 to 4 stays in the group.
  if (const int groupStart = _currentGroupsCount - _group->GetGroupCount(); _currentPointIndex < groupStart) {
    _currentGroupsCount = groupStart;
    --_currentGroupIndex;
    AssignGroupChanged(false);
  }
  OnCorrectSpawn.Raise(GetCorrectAccuracy());
  view.ReEnable();
}

void KTipExtensionService::GameEnd() {
  // From here `Undo` is refused, so the strands being rated are the ones painted later.
  _playing = false;
  OnGameEnd.Raise();
  KTipHairColorButton::OnButtonReleased.Raise();
  _toolsService->DestroyTool();
  _gameplayStatesService->DelayInState(kPaintDelay, [this] { PaintAndWin(); });
  // Reaching the limit is enough: at 70, an accuracy of 70 shows "Perfect" and 69 costs a star.
  if (_config->missTwoStarsProgress > static_cast<float>(GetCorrectAccuracy())) {
    _starsService->MissStars(1);
  } else {
    _announcementsService->Show("Perfect");
  }
}

void KTipExtensionService::PaintAndWin() {
  // One-to-one styles skip the shader switch, and the same flag tells `DoVertexPainting` which way
  // to work. The state is won only after the painting call.
  if (!_oneToOnePaint) EnableKtipShader();
  _hairService->DoVertexPainting(_oneToOnePaint);
  _gameplayStatesService->WinCurrentState();
}

void KTipExtensionService::EnableKtipShader() {
  for (const Ref<Renderer>& renderer : _hairService->Hair()->GetHairRenderers(EHairType::Final)) {
    renderer->OwnMaterial().SetFloat(kUseKtipsProperty, 1);
  }
}

void KTipExtensionService::ApplySecondaryMaterial() {
  for (const Ref<StrandView>& strand : _spawnedStrands) {
    // Entries whose strand no longer exists are passed over.
    if (strand) strand->ApplySecondaryMaterial();
  }
}

void KTipCameraHandler::Construct(IKTipExtensionService& service, KTipExtensionConfig& config,
                                  ICameraService& cameraService) {
  _service = &service;
  _config = &config;
  _cameraService = &cameraService;
}

}  // namespace tresses
