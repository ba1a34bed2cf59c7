/*
 * Turns its object to one of four sides at once, or tweens it by a quarter or three quarters of a
 * turn.
 */
#include "minigames/styling/extendable_strands/turntable.hpp"

#include "flow/player_control/player_control_service.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {

REGISTER_TYPE(WigMasterCameraHandler);

void WigMasterCameraHandler::Reset(EWigMasterSides side) {
  const Vec3 now = Owner().Euler();
  switch (side) {
    case EWigMasterSides::Back: return Owner().SetRotation(kNoRotation);
    case EWigMasterSides::Right: return Owner().SetEuler({now.x, -90, now.z});
    case EWigMasterSides::Front: return Owner().SetEuler({22, -180, now.z});
    case EWigMasterSides::Left: return Owner().SetEuler({now.x, -270, now.z});
  }
}

void WigMasterCameraHandler::RotateBy(int /*angle*/) {
  // Steps follow the order of the sides: from Back, at yaw 0, the turn goes to -90, which is
  // Right.
  TweenRotation(Owner(), FromEuler(Owner().Euler() - Vec3(0, 90, 0)), 1);
}

void WigMasterCameraHandler::RotateAround() { TweenTurn(Owner(), kUp, 270, 3); }

}  // namespace tresses
