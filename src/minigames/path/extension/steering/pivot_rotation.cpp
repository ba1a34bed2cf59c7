/*
 * Turns an object with the stick, within the ranges of the tool bounds. The start of the game
 * reads the present rotation and the stage's preset, which says which Euler axis each input turns
 * and with what sign. After that, drag events update the vertical angle, and stick events update
 * the horizontal one and tween the object to both.
 */
#include "minigames/path/extension/steering/pivot_rotation.hpp"

#include "flow/player_control/player_control_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "minigames/path/extension/config/extension_config.hpp"
#include "platform/core/time.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {

namespace {

using Axes = HairExtensionAxisToVector3;

/// From -180 to 180.
float Wrapped(float degrees) { return Repeat(degrees + 180, 360) - 180; }

float Turned(float degrees, float speed, Vec2 range) {
  // The frame time makes the turn independent of the frame rate, and the clamp stops it at the
  // edge of the range.
  return Clamp(degrees + kDegreesPerSpeed * speed * Time::Delta(), range.x, range.y);
}

}  // namespace

REGISTER_TYPE(HairExtensionPivotRotation);

void HairExtensionPivotRotation::Construct(IStagesService& stagesService, IHairExtensionPathService& service,
                                           IPlayerControlService& playerControlService,
                                           HairExtensionPathConfig& config) {
  _stagesService = &stagesService;
  _service = &service;
  _playerControlService = &playerControlService;
  _config = &config;
}

void HairExtensionPivotRotation::OnEnabled() {
  transformCached = Ref(Owner());
  _service->OnGameStart.Add(this, &HairExtensionPivotRotation::MyStart);
}

void HairExtensionPivotRotation::OnDisabled() {
  _service->OnGameStart.RemoveAll(this);
  // The stick and drag handlers are added by MyStart and not by OnEnabled, so they need their own
  // removal here.
  LetGoOfStick();
}

void HairExtensionPivotRotation::LetGoOfStick() {
  _playerControlService->JoystickModule().OnJoystick.RemoveAll(this);
  _playerControlService->DragModule().OnDrag.RemoveAll(this);
}

void HairExtensionPivotRotation::MyStart() {
  // The axis that neither input turns keeps the value read here for the whole game.
  _setToRotation = Owner().Euler();
  // Must come before the lines below, which take their axes and signs from the preset.
  rotationPresetConfig = _config->RotationPresetFor(*_stagesService->CurrentStage());
  // Euler angles may come as 0 to 360. An angle of 350 becomes -10 here; left as it is, a range of
  // -60 to 60 would clamp it to 60 and make the object jump.
  rotationHorizontal = Wrapped(_setToRotation[Axes::IndexOf(rotationPresetConfig->horizontalInputPivot)]);
  rotationVertical = Wrapped(_setToRotation[Axes::IndexOf(rotationPresetConfig->verticalInputPivot)]);
  _rotationHorizontalSign = Axes::SignOf(rotationPresetConfig->horizontalInputPivot);
  _rotationVerticalSign = Axes::SignOf(rotationPresetConfig->verticalInputPivot);

  // A pivot that lives to see a second game would otherwise turn twice as fast.
  LetGoOfStick();
  _playerControlService->JoystickModule().OnJoystick.Add(this, &HairExtensionPivotRotation::MoveObject);
  _playerControlService->DragModule().OnDrag.Add(this, &HairExtensionPivotRotation::MoveObjectVertical);
}

void HairExtensionPivotRotation::MoveObject(Vec3 stick) {
  directionMagnitude = glm::length(stick);
  // Only the direction sets the speed, not how far the stick is pushed: (0.3, 0.4) becomes (0.6,
  // 0.8), the same as for a full push that way.
  _direction = Normalized(stick);
  const float speed = -_direction.x * _config->pivotSpeedConfig->horizontalSpeed * _rotationHorizontalSign;
  rotationHorizontal = Turned(rotationHorizontal, speed, _config->toolBounds->horizontalRange);
  _setToRotation[Axes::IndexOf(rotationPresetConfig->horizontalInputPivot)] = rotationHorizontal;
  // MoveObjectVertical only changes the number, so the vertical turn reaches the object with the
  // next stick event.
  _setToRotation[Axes::IndexOf(rotationPresetConfig->verticalInputPivot)] = rotationVertical;
  // The last tween may still be running, as stick events can come faster than _lerpTime.
  // Cancelling it leaves one tween in control of the rotation.
  _turn.Cancel();
  _turn = TweenRotation(Owner(), FromEuler(_setToRotation), _lerpTime);
}

void HairExtensionPivotRotation::MoveObjectVertical() {
  // Uses the direction stored by the last stick event, since the drag event brings none of its
  // own.
  const float speed = _direction.y * _config->pivotSpeedConfig->verticalSpeed * _rotationVerticalSign;
  rotationVertical = Turned(rotationVertical, speed, _config->toolBounds->verticalRange);
}

}  // namespace tresses
