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
  void Begin(float duration, Callback complete);
  void OnFrame() override;
  /// Shows the progress, from 0 to exactly 1.
  virtual void Apply(float t) = 0;

 private:
  bool _toLerp = false;
  float _lerpSpeed = 0;  ///< the duration, in seconds
  float _lerpTime = 0;   ///< the progress
  Callback _lerpComplete;
  int _starts = 0;  ///< tells whether `Apply` began another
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

/// Moves an object in the world. An object that is destroyed on the way is no longer moved.
class LerpObjectPositionBehavior : public Interpolator {
 public:
  void LerpObject(SceneObject& object, Vec3 finalPos, float duration, Callback complete = {});
  REFLECT(LerpObjectPositionBehavior)

 private:
  void Apply(float t) override;

  Ref<SceneObject> _currentObject;
  Vec3 _initPos = kZero, _finalPos = kZero;
};

class LerpObjectPosition final : public SingleInterpolator<LerpObjectPosition, LerpObjectPositionBehavior> {
  REFLECT(LerpObjectPosition)
};

/// Turns an object in the world, or within its parent when `kLocal`.
template <class Derived, bool kLocal>
class RotationInterpolator : public SingleInterpolator<Derived> {
 public:
  void LerpObject(SceneObject& object, Quat finalRot, float duration, Interpolator::Callback complete = {}) {
    _currentObject = object;
    _initRot = kLocal ? object.LocalRotation() : object.Rotation();
    _finalRot = finalRot;
    this->Begin(duration, std::move(complete));
  }

 private:
  void Apply(float t) override {
    if (!_currentObject) return;
    const Quat rotation = Lerp(_initRot, _finalRot, t);
    kLocal ? _currentObject->SetLocalRotation(rotation) : _currentObject->SetRotation(rotation);
  }

  Ref<SceneObject> _currentObject;
  Quat _initRot = kNoRotation, _finalRot = kNoRotation;
};

class LerpObjectRotation final : public RotationInterpolator<LerpObjectRotation, false> {
  REFLECT(LerpObjectRotation)
};

class LerpObjectLocalRotation final : public RotationInterpolator<LerpObjectLocalRotation, true> {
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
  void Apply(float t) override;

  float _finalValue = 0, _startValue = 0;
  std::function<void(float)> _onValueChanged;
};

}  // namespace tresses
