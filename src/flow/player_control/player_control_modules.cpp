/*
 * Turns the pointer's state into drag and joystick events, one `Tick` per frame. The drag measures
 * from the last frame's position, the joystick from where the press began.
 */
#include "flow/player_control/player_control_modules.hpp"

#include "platform/host/application.hpp"

namespace tresses {
namespace {

Vec3 TouchPosition() { return Vec3(Input::PointerPosition(), 0); }

/// In screen heights. A minimised window may have no height.
Vec3 TouchOffsetFrom(Vec3 pixel) { return (TouchPosition() - pixel) / std::max(Screen::Height(), 1.0f); }

}  // namespace

void PlayerControlDragModule::Tick(const PlayerControlConfig& config) {
  if (Input::PointerPressed()) {
    OnDragStarted.Raise(kZero);
  } else if (Input::PointerHeld()) {
    OnDrag.Raise(TouchOffsetFrom(_previousTouchPosition) * config.dragAmplitude);
  } else if (Input::PointerReleased()) {
    OnDragEnded.Raise(kZero);
  } else {
    return;
  }
  // Moved on in every frame of the touch, so the next `OnDrag` carries only the new movement.
  _previousTouchPosition = TouchPosition();
}

void PlayerControlJoystickModule::Tick(const PlayerControlConfig& config) {
  if (Input::PointerPressed()) {
    OnJoystickStarted.Raise(kZero);
    _previousTouchPosition = TouchPosition();
  } else if (Input::PointerHeld()) {
    Vec3 offset = TouchOffsetFrom(_previousTouchPosition);
    if (glm::length(offset) >= config.joystickSize) offset = Normalized(offset) * config.joystickSize;
    if (glm::length(offset) < config.joystickDeadZone) offset = kZero;
    // With a size of 0.2 and a screen 1000 pixels high, 100 pixels give 0.1 and report 0.5; 300
    // pixels are cut to 0.2 and report 1.
    OnJoystick.Raise(offset / config.joystickSize);
  } else if (Input::PointerReleased()) {
    OnJoystickEnded.Raise(kZero);
    _previousTouchPosition = TouchPosition();
  }
}

}  // namespace tresses
