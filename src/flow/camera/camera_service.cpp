/*
 * Moves a three-part camera rig towards a chosen state. Stage and gameplay events, or other
 * callers, choose the state; `StartTransition` records it and switches the projection, and
 * `Steer`, called on the player loop's update tick, does the gradual moving and reports the
 * arrival. The target is the state plus the callers' offsets, so a changed offset is followed
 * without a new transition. Teleporting writes to the same rig at once.
 */
#include "core/frame_tick/player_loop.hpp"
#include "flow/camera/camera_installer.hpp"
#include "flow/camera/i_camera_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"

namespace tresses {
namespace {

const auto kMainMenu = RequiredId<CameraStateConfig>("MainMenu");
const auto kLookAtChair = RequiredId<CameraStateConfig>("LookAtChair");
const auto kLookAtFinishedClient = RequiredId<CameraStateConfig>("LookAtFinishedClient");
const auto kStageFinishedSuccess = RequiredId<CameraStateConfig>("StageFinishedSuccess");
const auto kStageFinishedFailure = RequiredId<CameraStateConfig>("StageFinishedFailure");

Vec3 ApproachPerAxis(Vec3 value, Vec3 target, Vec3 speed) {
  // The axes advance independently, so with unequal speeds the path need not be a straight line.
  for (int axis = 0; axis < 3; ++axis) value[axis] = Approach(value[axis], target[axis], speed[axis]);
  return value;
}

class CameraService final : public ICameraService {
 public:
  /// It must not ask for the hair: that would put the tying's camera move before its own, which then wins.
  void Construct(CameraConfig& config, IStagesService& stagesService, IPlayerLoop& playerLoop,
                 IGameplayStatesService& gameplayStatesService) {
    _config = &config;
    // The rig keeps the template's pose until a first state is chosen, as `Steer` does nothing
    // without one.
    _view = Instantiate(config.cameraViewPrefab);
    // The flow's own views come before anyone else hears of the step, so that a view that a feature asks
    // for on the same step is the one that stays: the tying's of the hair let down after the last state.
    constexpr EReaction kFirst = EReaction::Early;
    // A teleport takes effect even when the main menu is already the current state, where
    // `ChangeCameraState` would only warn and leave the offsets alone.
    stagesService.OnStageSpawned.Add(
        this, [this] { TeleportToState(StateOf(kMainMenu)); }, kFirst);
    stagesService.OnStageStarted.Add(
        this, [this] { ChangeCameraState(kLookAtChair, false); }, kFirst);
    stagesService.OnStageFinished.Add(
        this,
        [this](int /*stageId*/, bool success) {
          ChangeCameraState(success ? kStageFinishedSuccess : kStageFinishedFailure, false);
        },
        kFirst);
    gameplayStatesService.OnAllStatesFinished.Add(
        this, [this] { ChangeCameraState(kLookAtFinishedClient, false); }, kFirst);
    playerLoop.OnUpdateTick.Add(this, &CameraService::Steer);
  }

  Ref<tresses::CameraView> CameraView() const override { return _view; }
  const CameraStateConfig* CurrentState() const override { return _state; }

  void ChangeCameraState(std::string_view stateId, bool keepOffset) override {
    const CameraStateConfig& state = StateOf(stateId);
    // Addresses can be compared because the config returns the same object for the same id. This
    // early return also leaves the offsets as they are, whatever `keepOffset` says.
    if (&state == _state) {
      return Log::Warning(
          "CameraService: You are trying to change camera to {} state, but Camera is already in this state",
          stateId);
    }
    StartTransition(state);
    // This runs after `OnTransitionStarted` has been raised, so an offset that a listener sets
    // during that event stays only if `keepOffset` is true. The rig does not jump: it glides from
    // where it stands.
    if (!keepOffset) ClearOffsets();
  }

  void ChangeCameraStateWithConfig(const CameraStateConfig& cameraStateConfig) override {
    StartTransition(cameraStateConfig);
    ClearOffsets();
  }

  void TeleportToState() override {
    // Puts the rig back on the current state at once, and does nothing before there is one.
    if (_state) TeleportToState(*_state);
  }

  void TeleportToState(const CameraStateConfig& state) override {
    // Set first, because the instant setters below work out the pose from `_state` and would move
    // nothing while it is null.
    _state = &state;
    SetPositionOffset(kZero, true);
    SetRotationOffset(kZero, true);
    SetDistanceOffset(0, true);
    Camera& camera = *_view->cameraObject;
    camera.fieldOfView = state.fieldOfView;
    camera.nearClip = state.clipping.x;
    camera.farClip = state.clipping.y;
    ApplyProjection();
  }

  void SetPositionOffset(Vec3 offset, bool instant) override {
    _currentPositionOffset = offset;
    // Without `instant`, later ticks bring the rig there. Before the first state the offset is
    // only stored, and entering that state sets it back to zero.
    if (instant && _state) Place(TargetPosition());
  }

  void SetRotationOffset(Vec3 offset, bool instant) override {
    _currentRotationOffset = offset;
    if (instant && _state) Turn(TargetRotation());
  }

  void SetDistanceOffset(float offset, bool instant) override {
    _currentDistanceOffset = offset;
    if (instant && _state) StandBack(TargetDistance());
  }

  void MoveOffset(Vec3 offsetDelta) override { _currentPositionOffset += offsetDelta; }
  void RotateOffset(Vec3 offsetDelta) override { _currentRotationOffset += offsetDelta; }
  void ZoomOffset(float offsetDelta) override { _currentDistanceOffset += offsetDelta; }

 private:
  const CameraStateConfig& StateOf(std::string_view stateId) const {
    const CameraStateConfig* state = _config->GetCameraForState(stateId);
    if (!state) Fail("there is no camera state \"{}\"", stateId);
    return *state;
  }

  Vec3 TargetPosition() const { return _state->movementOffset + _currentPositionOffset; }
  Vec3 TargetRotation() const { return _state->rotation + _currentRotationOffset; }
  float TargetDistance() const { return _state->distance + _currentDistanceOffset; }

  void Place(Vec3 position) { _view->positionTransform->SetPosition(_currentPosition = position); }
  // Both angles are plain numbers, so going from 350 to 10 turns back through 340 degrees, not on
  // through 20.
  void Turn(Vec3 degrees) { _view->rotationTransform->SetEuler(_currentRotation = degrees); }
  // The distance is kept as a negative local z, which `Steer` negates to read it back: a state's 5
  // with an offset of -2 gives z = -3.
  void StandBack(float distance) { _view->distanceTransform->SetLocalPosition({0, 0, -distance}); }

  void ClearOffsets() {
    _currentPositionOffset = _currentRotationOffset = kZero;
    _currentDistanceOffset = 0;
  }

  void ApplyProjection() {
    // Neither value has a speed in the config, so both switch at once when a transition starts,
    // while the rest is approached.
    _view->cameraObject->orthographic = _state->orthographicView;
    _view->cameraObject->orthographicSize = _state->orthographicSize;
  }

  void StartTransition(const CameraStateConfig& state) {
    // The first state has no earlier one to glide from, so the rig jumps to it. The transition
    // still counts as in progress, which lets a later `Steer` raise its end.
    if (!_state) TeleportToState(state);
    // Kept by address and read on every tick, so the state must live for as long as it is the
    // current one.
    _state = &state;
    _transitionInProgress = true;
    ApplyProjection();
    OnTransitionStarted.Raise(state);
  }

  void Steer() {
    if (!_view || !_state) return;
    // Cleared before the targets are worked out, so that offsets which callers keep adding neither
    // move the rig here nor pile up.
    if (!_state->allowsOffsets) ClearOffsets();
    Place(ApproachPerAxis(_currentPosition, TargetPosition(), _state->movementChangeSpeed));
    Turn(ApproachPerAxis(_currentRotation, TargetRotation(), _state->rotationChangeSpeed));
    const float distance = -_view->distanceTransform->LocalPosition().z;
    StandBack(Approach(distance, TargetDistance(), _state->distanceChangeSpeed));

    Camera& camera = *_view->cameraObject;
    camera.fieldOfView = Approach(camera.fieldOfView, _state->fieldOfView, _state->fieldOfViewChangeSpeed);
    camera.nearClip = Approach(camera.nearClip, _state->clipping.x, _state->clippingChangeSpeed);
    camera.farClip = Approach(camera.farClip, _state->clipping.y, _state->clippingChangeSpeed);

    // The steering above goes on after the arrival, so that the rig still follows its offsets;
    // only the event is held to once per transition.
    if (!_transitionInProgress || !HasArrived()) return;
    // Reset before the event, so that a listener may start the next transition from it without
    // having its flag wiped.
    _transitionInProgress = false;
    OnTransitionEnded.Raise(*_state);
  }

  bool HasArrived() const {
    // Squared to match the squared lengths: 0.1 becomes about 0.01. Only position and rotation are
    // tested, so the distance, field of view and clipping may still be changing when the end is
    // raised.
    const float tolerance = _config->transitionFinishedDistance * _config->transitionFinishedDistance;
    return SqrLength(_view->positionTransform->Position() - TargetPosition()) <= tolerance &&
           SqrLength(_view->rotationTransform->Euler() - TargetRotation()) <= tolerance;
  }

  const CameraConfig* _config = nullptr;
  Ref<tresses::CameraView> _view;
  const CameraStateConfig* _state = nullptr;
  Vec3 _currentPositionOffset = kZero, _currentRotationOffset = kZero;
  float _currentDistanceOffset = 0;
  /// What the pivots were last given. The angles are not wrapped, so they decide which way the camera turns.
  Vec3 _currentPosition = kZero, _currentRotation = kZero;
  bool _transitionInProgress = false;
};

}  // namespace

void CameraInstaller::InstallBindings(Container& container) {
  // Fills the dictionary before the service is bound, as the service looks its states up there.
  config->Initialize();
  container.BindInstance(*config);
  container.Bind<ICameraService, CameraService>(ECreation::NonLazy);
}

}  // namespace tresses
