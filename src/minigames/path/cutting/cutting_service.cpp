/*
 * Runs a round of the cutting game and decides when it is won. Begin spawns the cut chosen for the
 * stage, then announces it, which is the cue for the scissors and the window to start. From then
 * on the touched colliders arrive as a running count, which becomes a share of the total and goes
 * out through HairPercent. Reaching the cut's own threshold wins after a delay. End announces the
 * close first, then takes down the cut and the subscriptions.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "minigames/path/cutting/cutting_config.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"
#include "minigames/path/cutting/scissors.hpp"
#include "minigames/shared/choose_by_id.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"

namespace tresses {
namespace {

const auto kCamera = RequiredId<CameraStateConfig>("HairCutting");
const auto kSnipSound = RequiredId<SfxClipConfig>("ScissorSnip");

// Seconds.
constexpr float kCountDelay = 0.5f, kCuttingWinDelay = 1, kHintLinger = 2;

class HairCuttingService final : public IHairCuttingService, public IGameplayState {
 public:
  void Construct(HairCuttingConfig& config, IStagesService& stagesService, ICameraService& cameraService,
                 IGameplayStatesService& gameplayStatesService, IHairCuttingColliderService& colliderService,
                 IHairCuttingCollisionService& collisionService, ISfxService& sfxService,
                 IPlayerControlService& playerControlService) {
    _config = &config;
    _stagesService = &stagesService;
    _cameraService = &cameraService;
    _states = &gameplayStatesService;
    _colliderService = &colliderService;
    _collisionService = &collisionService;
    _sfxService = &sfxService;
    _drag = &playerControlService.DragModule();
  }

  Ref<HairCuttingPathView> PathView() const override { return _pathView; }
  Ref<HairCuttingCameraOffset> CameraOffset() const override { return _cameraOffset; }
  HairCuttingPath& CurrentPath() const override { return *_pathView->paths.at(_currentIndex); }

  void Begin() override {
    _previousPath = nullptr;
    _currentIndex = 0;
    // Must come before SpawnPath: the new cut's colliders register while they are being injected,
    // and clearing later would drop them.
    _colliderService->ClearList();
    _cameraService->ChangeCameraState(kCamera, false);
    SpawnPath();
    _cameraOffset = CurrentPath().cameraOffset;
    // OnBegin has to precede OnPathAssigned. The tool mover spawns the scissors and subscribes to
    // OnPathAssigned inside its OnBegin handler, so in the other order it would miss the first
    // surface.
    OnBegin.Raise();
    OnPathAssigned.Raise(_previousPath, CurrentPath());

    _collisionService->OnTriggered.Add(this, &HairCuttingService::UpdatePercentage);
    ScissorsToolAnimation::OnScissorSnip.Add(this, &HairCuttingService::PlayScissorSound);
    _drag->OnDragStarted.Add(this, &HairCuttingService::OnDragStart);
  }

  void End() override {
    // Raised while the cut still exists, because the tool mover uses its current surface to
    // unsubscribe that surface from the update tick.
    OnEnd.Raise();
    Destroy(_pathView->Owner());
    _pathView = nullptr;

    _collisionService->OnTriggered.RemoveAll(this);
    ScissorsToolAnimation::OnScissorSnip.RemoveAll(this);
    _drag->OnDragStarted.RemoveAll(this);
  }

  void NextPath() override {
    _previousPath = CurrentPath();
    // With three surfaces the first call moves to index 1 and play goes on; the second reaches
    // index 2 and wins, leaving the camera offset as it was.
    if (++_currentIndex + 1 >= _pathView->paths.size()) return _states->WinCurrentState();
    _cameraOffset = CurrentPath().cameraOffset;
  }

 private:
  void SpawnPath() {
    const std::string& id = _stagesService->CurrentStage()->hairCuttingPathId;
    _pathView = Instantiate(ChooseById(_config->pathViews->pathViews, id));
    Instantiate(_pathView->colliders).Owner().SetParent(&*_pathView->transformCached);
    // The total is read half a second after spawning. Until it is known, UpdatePercentage drops
    // what it receives.
    _states->DelayInState(kCountDelay, [this] { _maxColliderCount = _colliderService->MaxCount(); });
  }

  void UpdatePercentage(int hits) {
    if (_maxColliderCount == 0) return;
    // With a total of 20 and a threshold of 0.8, the 16th hit gives exactly 0.8 and passes. The
    // zero check above keeps this from dividing by nothing.
    const float share = static_cast<float>(hits) / static_cast<float>(_maxColliderCount);
    const bool passed = share >= _pathView->passThreshold;
    HairPercent.Raise(share);
    if (passed) _states->DelayInState(kCuttingWinDelay, [this] { _states->WinCurrentState(); });
  }

  void PlayScissorSound() { _sfxService->PlaySfx(kSnipSound, 0, 1); }

  void OnDragStart() {
    Log::Info("ftue disable");
    _states->DelayInState(kHintLinger, [this] { _pathView->ftue->SetActive(false); });
  }

  const HairCuttingConfig* _config = nullptr;
  IStagesService* _stagesService = nullptr;
  ICameraService* _cameraService = nullptr;
  IGameplayStatesService* _states = nullptr;
  IHairCuttingColliderService* _colliderService = nullptr;
  IHairCuttingCollisionService* _collisionService = nullptr;
  ISfxService* _sfxService = nullptr;
  PlayerControlDragModule* _drag = nullptr;

  Ref<HairCuttingPathView> _pathView;
  Ref<HairCuttingCameraOffset> _cameraOffset;
  Ref<HairCuttingPath> _previousPath;
  size_t _currentIndex = 0;
  int _maxColliderCount = 0;
};

}  // namespace

void HairCuttingInstaller::BindGame(Container& container) {
  container.Bind<IHairCuttingService, HairCuttingService>(ECreation::NonLazy);
}

}  // namespace tresses
