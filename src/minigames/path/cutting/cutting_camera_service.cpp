/*
 * Turns the camera with the stick while hair is being cut. Beginning a game applies the cutting
 * service's offsets and, after a short delay, picks up the current path; from then on each stick
 * event changes the yaw in that shared offset and applies all offsets again. Ending drops both the
 * subscription and the path.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "minigames/path/cutting/cutting_config.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"

namespace tresses {
namespace {

/// Seconds in which the camera glides without heeding the stick.
constexpr float kFollowDelay = 0.2f;

class HairCuttingCameraService final : public IHairCuttingCameraService {
 public:
  void Construct(IHairCuttingService& cuttingService, ICameraService& cameraService,
                 IPlayerControlService& playerControlService, IGameplayStatesService& gameplayStatesService) {
    _cuttingService = &cuttingService;
    _cameraService = &cameraService;
    _joystick = &playerControlService.JoystickModule();
    _states = &gameplayStatesService;
    cuttingService.OnBegin.Add(this, &HairCuttingCameraService::Begin);
    cuttingService.OnEnd.Add(this, &HairCuttingCameraService::End);
  }

 private:
  /// The turning step is subscribed here, in the frame that begins the game, and heeds the stick once there
  /// is a path to follow: subscribing in the frame that only picks the path would allocate.
  void Begin() {
    ApplyOffsets(false);
    _currentPath = nullptr;
    _joystick->OnJoystick.Add(this, &HairCuttingCameraService::OnDrag);
    _states->DelayInState(kFollowDelay, [this] { _currentPath = _cuttingService->CurrentPath(); });
  }

  void End() {
    _joystick->OnJoystick.RemoveAll(this);
    _currentPath = nullptr;
  }

  void OnDrag(Vec3 stick) {
    // Null until the delay has passed, and again after the end, so the stick has no effect then.
    if (!_currentPath) return;
    HairCuttingCameraOffset& offset = *_cuttingService->CameraOffset();
    // The curve is read at the path's own xLerpValue, so the pull of the stick varies along it;
    // where the curve gives 0, the camera does not turn.
    const float follow = _currentPath->cameraOffset->cameraFollowCurve.Evaluate(_currentPath->xLerpValue);
    // Pushing towards positive x lowers the yaw. With a stick of 0.5, a follow of 1, a speed of 60
    // and a frame of 0.02 seconds it drops by 0.6.
    const float yaw = offset.rotationOffset.y - stick.x * follow * offset.cameraSpeed * Time::Delta();
    // The clamped value is what gets stored, so pushing on against a limit builds up no surplus,
    // and the opposite direction takes effect at once.
    offset.rotationOffset.y = Clamp(yaw, offset.yRotationRange.x, offset.yRotationRange.y);
    ApplyOffsets(true);
  }

  void ApplyOffsets(bool instant) {
    const HairCuttingCameraOffset& offset = *_cuttingService->CameraOffset();
    _cameraService->SetRotationOffset(offset.rotationOffset, instant);
    _cameraService->SetPositionOffset(offset.positionOffset, instant);
    _cameraService->SetDistanceOffset(offset.distanceOffset, instant);
  }

  IHairCuttingService* _cuttingService = nullptr;
  ICameraService* _cameraService = nullptr;
  PlayerControlJoystickModule* _joystick = nullptr;
  IGameplayStatesService* _states = nullptr;
  Ref<HairCuttingPath> _currentPath;
};

}  // namespace

void HairCuttingInstaller::BindCamera(Container& container) {
  container.Bind<IHairCuttingCameraService, HairCuttingCameraService>(ECreation::NonLazy);
}

}  // namespace tresses
