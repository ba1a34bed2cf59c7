/*
 * Turns a chair to a target rotation, with one timer for both the wait and the turn.
 */
#include "flow/customers/customer_chair.hpp"

namespace tresses {

REGISTER_TYPE(CustomerChair);

void CustomerChair::RotateChair(Quat targetRotation, float speed, float delay) {
  _startingRotation = chairTransform->Rotation();
  _targetRotation = targetRotation;
  _rotationSpeed = speed;
  // With speed 2 and delay 0.875 it starts at -1.75, reaches 0 after 0.875 seconds and 1 half a
  // second later.
  _chairRotationTimer = -speed * delay;
}

void CustomerChair::OnFrame() {
  if (_chairRotationTimer >= 1) return;
  _chairRotationTimer += Time::Delta() * _rotationSpeed;
  chairTransform->SetRotation(Lerp(_startingRotation, _targetRotation, _chairRotationTimer));
}

}  // namespace tresses
