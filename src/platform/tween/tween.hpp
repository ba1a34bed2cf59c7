#pragma once

#include <optional>

#include "platform/scene/scene_object.hpp"
#include "platform/spline/catmull_rom.hpp"
#include "platform/tween/tweens.hpp"

// The ways to start a tween. Each dies with its first argument.
namespace tresses {

/// Calls `apply(value)` in every frame, for a number, vector, colour or rotation.
template <class T, class Apply>
Tween TweenValue(const Object& target, T from, std::type_identity_t<T> to, float seconds, Apply apply) {
  return Tweens::Start(target, seconds,
                       [=](float t) mutable { apply(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

/// Takes what `get(target)` gives once the delay is over to `to`, through `set(target, value)`. Both may be
/// methods.
template <class Target, class Getter, class Setter, class T>
Tween TweenProperty(Target& target, Getter get, Setter set, T to, float seconds) {
  return Tweens::Start(target, seconds, [=, &target, from = std::optional<T>()](float t) mutable {
    if (!from) from = std::invoke(get, target);
    std::invoke(set, target, t == 1 ? to : LerpUnclamped(*from, to, t));
  });
}

/// The same for a public field, such as an opacity or a colour.
template <class Target, class Declarer, class T>
Tween TweenField(Target& target, T Declarer::*field, std::type_identity_t<T> to, float seconds) {
  return TweenProperty(
      target, field, [field](Target& owner, const T& value) { owner.*field = value; }, to, seconds);
}

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenScale(SceneObject& object, Vec3 to, float seconds);
Tween TweenScale(SceneObject& object, float to, float seconds);

/// These turn the shorter way, at an even pace.
Tween TweenRotation(SceneObject& object, Quat to, float seconds);
Tween TweenLocalRotation(SceneObject& object, Quat to, float seconds);
/// Turns about one of the object's own axes, by any angle.
Tween TweenTurn(SceneObject& object, Vec3 axis, float degrees, float seconds);

/// Moves along `path`, which is in world space, without turning.
Tween TweenAlong(SceneObject& object, CatmullRomSpline path, float seconds);

}  // namespace tresses
