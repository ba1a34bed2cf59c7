#pragma once

#include "platform/scene/component.hpp"

namespace tresses {

class CustomerChair final : public Component {
 public:
  /// The part that turns.
  Ref<SceneObject> chairTransform;

  /// Waits `delay` seconds, then turns for 1 / `speed` seconds.
  void RotateChair(Quat targetRotation, float speed, float delay);

  REFLECT(CustomerChair, chairTransform)

 private:
  void OnFrame() override;

  Quat _startingRotation = kNoRotation, _targetRotation = kNoRotation;
  float _chairRotationTimer = 0;  ///< below 0 it waits, from 1 on it rests
  float _rotationSpeed = 0;
};

}  // namespace tresses
