#pragma once

#include <functional>

#include "platform/scene/component.hpp"

namespace tresses {

/// Takes one value at a time to a target, over seconds of game time. A new start replaces the one that runs,
/// whose callback is then never called. Callbacks may be empty.
class Interpolator : public Component {
 public:
  using Callback = std::function<void()>;

 protected:
  /// `apply` gets the progress, from 0 to exactly 1.
  void Begin(float duration, std::function<void(float)> apply, Callback complete);
  void OnFrame() override;

 private:
  bool _toLerp = false;
  float _lerpSpeed = 0;  ///< the duration
  float _lerpTime = 0;   ///< the progress
  std::function<void(float)> _apply;
  Callback _lerpComplete;
};

/// Makes `Derived` one of a kind: a second one removes itself.
template <class Derived, class Base = Interpolator>
class SingleInterpolator : public Base {
 public:
  static inline Ref<Derived> instance;

 private:
  void OnCreated() override {
    if (instance) return Destroy(*this);
    instance = static_cast<Derived*>(this);
  }
};

class LerpObjectPositionBehavior : public Interpolator {
 public:
  void LerpObject(SceneObject& object, Vec3 finalPos, float duration, Callback complete = {});
  REFLECT(LerpObjectPositionBehavior)
};

class LerpObjectPosition final : public SingleInterpolator<LerpObjectPosition, LerpObjectPositionBehavior> {
  REFLECT(LerpObjectPosition)
};

class LerpObjectRotation final : public SingleInterpolator<LerpObjectRotation> {
 public:
  void LerpObject(SceneObject& object, Quat finalRot, float duration, Callback complete = {});
  REFLECT(LerpObjectRotation)
};

class LerpObjectLocalRotation final : public SingleInterpolator<LerpObjectLocalRotation> {
 public:
  void LerpObject(SceneObject& object, Quat finalRot, float duration, Callback complete = {});
  REFLECT(LerpObjectLocalRotation)
};

class LerpFloatValue final : public SingleInterpolator<LerpFloatValue> {
 public:
  /// It stands still while this is not 0.
  int lerpIndex = 0;

  void LerpValue(float startValue, float finalValue, float duration,
                 std::function<void(float)> onValueChanged, Callback complete = {});
  REFLECT(LerpFloatValue, lerpIndex)

 private:
  void OnFrame() override;
};

}  // namespace tresses
