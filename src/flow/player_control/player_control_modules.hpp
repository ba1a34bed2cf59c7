#pragma once

#include "flow/player_control/player_control_config.hpp"
#include "platform/core/event.hpp"

namespace tresses {

/// Reports how far the finger has moved since the last frame, in screen heights on both axes.
class PlayerControlDragModule {
 public:
  /// Started and ended carry the zero vector. `OnDrag` comes in every frame between them.
  Event<Vec3> OnDragStarted, OnDrag, OnDragEnded;

 private:
  friend class PlayerControlService;

  void Tick(const PlayerControlConfig& config);

  Vec3 _previousTouchPosition = kZero;  ///< pixels
};

/// Reports where the finger is, seen from where it went down, as a vector of length 0 to 1.
class PlayerControlJoystickModule {
 public:
  /// Started and ended carry the zero vector. `OnJoystick` comes in every frame between them.
  Event<Vec3> OnJoystickStarted, OnJoystick, OnJoystickEnded;

 private:
  friend class PlayerControlService;

  void Tick(const PlayerControlConfig& config);

  Vec3 _previousTouchPosition = kZero;  ///< the stick's origin, in pixels
};

}  // namespace tresses
