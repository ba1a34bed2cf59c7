/*
 * Steers the camera during the hair extension game, in a fixed and a following variant. The base
 * class shows an opening view, then at game start resets the angles and listens to the stick,
 * turning it into a rotation offset for the camera service. The variants supply the zoom, the
 * orbit speed and, for the following one, the vertical movement. MoveToFinalCamera ends the
 * steering.
 */
#include "minigames/path/extension/camera/camera_handlers.hpp"

#include "minigames/path/extension/paths/path_view.hpp"
#include "minigames/path/extension/steering/pivot_views.hpp"
#include "platform/core/time.hpp"

namespace tresses {

void HairExtensionCameraBase::Construct(IPlayerControlService& playerControlService,
                                        HairExtensionPathConfig& config,
                                        IHairExtensionPathService& pathService, ICameraService& cameraService,
                                        IStagesService& stagesService,
                                        IHairExtensionPathSpawner& pathSpawner) {
  _config = &config;
  _cameraService = &cameraService;
  _stagesService = &stagesService;
  _pathSpawner = &pathSpawner;
  _joystick = &playerControlService.JoystickModule();
  pathService.OnBegin.Add(this, &HairExtensionCameraBase::SetInitialCamera);
  pathService.OnGameStart.Add(this, &HairExtensionCameraBase::GameStart);
}

void HairExtensionCameraBase::SetInitialCamera() {
  _cameraService->ChangeCameraState(_config->initilCamera, false);
}

void HairExtensionCameraBase::GameStart() {
  _joystick->OnJoystick.Add(this, &HairExtensionCameraBase::OnDrag);
  _joystick->OnJoystick.Add(this, &HairExtensionCameraBase::MoveVertical);
  // The preset must be in place before AssignSigns, which reads the axes from it, as OnDrag does
  // later.
  _rotationPresetConfig = _config->RotationPresetFor(*_stagesService->CurrentStage());
  AssignSigns();

  HairExtensionCameraConfig& camera = *_config->cameraConfig;
  _cameraService->ChangeCameraState(camera.StateId(), false);
  // The ranges hold their greater bound in x and the lesser in y, as the clamps below show, so the
  // orbit starts at its upper end.
  _rotationHorizontal = camera.cameraBounds->horizontalRange.x;
  _rotationVertical = camera.cameraYStart;
  // The offset lives in the config, so all its components are set anew here, not carried over from
  // an earlier round.
  camera.offset = {_rotationHorizontal, _rotationVertical, 0};
  _cameraService->SetRotationOffset({_rotationVertical, _rotationHorizontal, 0}, false);
  StartZoom();
}

void HairExtensionCameraBase::AssignSigns() {
  _rotationHorizontalSign = HairExtensionAxisToVector3::SignOf(_rotationPresetConfig->horizontalInputCamera);
  _rotationVerticalSign = HairExtensionAxisToVector3::SignOf(_rotationPresetConfig->verticalInputCamera);
}

void HairExtensionCameraBase::OnDrag(Vec3 stick) {
  HairExtensionCameraConfig& camera = *_config->cameraConfig;
  const Vec2 range = camera.cameraBounds->horizontalRange;
  const float step = kDegreesPerSpeed * OrbitSpeed(stick) * Time::Delta();
  // The step is subtracted: with a range of 90 to -90, a step of 2 takes the starting 90 to 88,
  // and the orbit stops at -90.
  _rotationHorizontal = Clamp(_rotationHorizontal - step, range.y, range.x);
  // The preset decides which component each angle goes to. Should both name the same axis, the
  // vertical angle wins, being written last.
  camera.offset[HairExtensionAxisToVector3::IndexOf(_rotationPresetConfig->horizontalInputCamera)] =
      _rotationHorizontal;
  camera.offset[HairExtensionAxisToVector3::IndexOf(_rotationPresetConfig->verticalInputCamera)] =
      _rotationVertical;
  _cameraService->SetRotationOffset(camera.offset, true);
  _cameraService->SetDistanceOffset(_distanceOffset, false);
}

// Without vertical movement the angle is set back to its configured start on each stick event.
void HairExtensionCameraBase::MoveVertical(Vec3 stick) {
  _rotationVertical =
      _moveVertical ? FollowVertically(_rotationVertical, stick) : _config->cameraConfig->cameraYStart;
}

// The stick has to be let go of here, or OnDrag would go on sending its offsets over the final
// view.
void HairExtensionCameraBase::MoveToFinalCamera() {
  _joystick->OnJoystickStarted.RemoveAll(this);
  _joystick->OnJoystickEnded.RemoveAll(this);
  _joystick->OnJoystick.RemoveAll(this);
  _cameraService->ChangeCameraState(_config->finalCamera, false);
}

void HairExtensionCameraHandler::StartZoom() {
  // Zooms in once for the whole game, where the following variant zooms on each press and release.
  ZoomCamera(_config->cameraConfig->cameraZoomIn);
  _cameraService->SetDistanceOffset(_config->cameraConfig->cameraZoomIn, false);
}

// Ignores the stick's direction: any joystick event moves the orbit the same way, at the speed of
// the spawned path.
float HairExtensionCameraHandler::OrbitSpeed(Vec3 /*stick*/) const {
  return _pathSpawner->PathView()->cameraSpeed;
}

void HairExtensionCameraFollow::StartZoom() {
  _joystick->OnJoystickStarted.Add(this, [this] { ZoomCamera(_config->cameraConfig->cameraZoomIn); });
  _joystick->OnJoystickEnded.Add(this, [this] { ZoomCamera(_config->cameraConfig->cameraZoomOut); });
  PathToolPositionHandler::OnToolStateChanged.Add(this, [this](bool placed) { _canMove = placed; });
}

float HairExtensionCameraFollow::OrbitSpeed(Vec3 stick) const {
  // Normalizing leaves only the stick's direction, so a light push orbits as fast as a full one.
  // Vertical movement uses the raw stick.y and does depend on how far it is pushed.
  return Normalized(stick).x * _rotationHorizontalSign * _config->cameraSpeedConfig->horizontalSpeed;
}

float HairExtensionCameraFollow::FollowVertically(float degrees, Vec3 stick) const {
  const float speed = stick.y * _rotationVerticalSign * _config->cameraSpeedConfig->verticalSpeed;
  const Vec2 range = _config->cameraConfig->cameraBounds->verticalRange;
  return Clamp(degrees + kDegreesPerSpeed * speed * Time::Delta(), range.y, range.x);
}

void HairExtensionCameraFollow::MoveToFinalCamera() {
  Log::Info("Move to Final");
  // This event is static and unknown to the base class, which removes only the joystick
  // subscriptions.
  PathToolPositionHandler::OnToolStateChanged.RemoveAll(this);
  HairExtensionCameraBase::MoveToFinalCamera();
}

}  // namespace tresses
