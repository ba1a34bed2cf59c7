#include "services/motion/interpolators.hpp"

namespace tresses {
namespace {

/// An object that is destroyed on the way is no longer moved.
template <class T>
std::function<void(float)> Moving(Ref<SceneObject> object, void (Transform::*set)(T), T from, T to) {
  return [=](float t) {
    if (object) (*object.*set)(Lerp(from, to, t));
  };
}

}  // namespace

REGISTER_TYPE(LerpObjectPositionBehavior);
REGISTER_TYPE(LerpObjectPosition);
REGISTER_TYPE(LerpObjectRotation);
REGISTER_TYPE(LerpObjectLocalRotation);
REGISTER_TYPE(LerpFloatValue);

void Interpolator::Begin(float duration, std::function<void(float)> apply, Callback complete) {
  _toLerp = true;
  _lerpSpeed = duration;
  _lerpTime = 0;
  _apply = std::move(apply);
  _lerpComplete = std::move(complete);
}

void Interpolator::OnFrame() {
  if (!_toLerp) return;
  // Held here meanwhile, because it may call back into `Begin`.
  std::function<void(float)> apply = std::exchange(_apply, nullptr);
  Guard([&] { apply(Clamp01(_lerpTime)); });
  if (_apply) return;
  _apply = std::move(apply);

  if (_lerpTime < 1) {
    _lerpTime += _lerpSpeed > 0 ? Time::Delta() / _lerpSpeed : 1;
    return;
  }
  _toLerp = false;
  _lerpTime = 0;
  if (const Callback complete = std::exchange(_lerpComplete, nullptr)) complete();
}

void LerpObjectPositionBehavior::LerpObject(SceneObject& object, Vec3 finalPos, float duration,
                                            Callback complete) {
  Begin(duration, Moving(object, &Transform::SetPosition, object.Position(), finalPos), std::move(complete));
}

void LerpObjectRotation::LerpObject(SceneObject& object, Quat finalRot, float duration, Callback complete) {
  Begin(duration, Moving(object, &Transform::SetRotation, object.Rotation(), finalRot), std::move(complete));
}

void LerpObjectLocalRotation::LerpObject(SceneObject& object, Quat finalRot, float duration,
                                         Callback complete) {
  Begin(duration, Moving(object, &Transform::SetLocalRotation, object.LocalRotation(), finalRot),
        std::move(complete));
}

void LerpFloatValue::LerpValue(float startValue, float finalValue, float duration,
                               std::function<void(float)> onValueChanged, Callback complete) {
  const auto apply = [=](float t) {
    if (onValueChanged) onValueChanged(Lerp(startValue, finalValue, t));
  };
  Begin(duration, apply, std::move(complete));
}

void LerpFloatValue::OnFrame() {
  if (lerpIndex == 0) Interpolator::OnFrame();
}

}  // namespace tresses
