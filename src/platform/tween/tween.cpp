/*
 * Builds the tweens of a scene object's position, scale and rotation out of callbacks that
 * Tweens::Start is given. Positions and scales go through TweenProperty, rotations through
 * TweenFromRotation, which leaves the path between to a function of the start and `t`. The
 * callbacks hold the object by reference, so they must not outlive it.
 */
#include "platform/tween/tween.hpp"

namespace tresses {
namespace {

/// Sets the rotation `turned(start, t)`, where `start` is the rotation once the delay is over.
template <class Turned>
Tween TweenFromRotation(SceneObject& object, Quat (Transform::*get)() const, void (Transform::*set)(Quat),
                        float seconds, Turned turned) {
  return Tweens::Start(object, seconds, [=, &object, start = std::optional<Quat>()](float t) mutable {
    // Read at the first call only and kept in the callback: each later rotation is worked out from
    // the same start, so rounding does not build up from frame to frame.
    if (!start) start = (object.*get)();
    (object.*set)(turned(*start, t));
  });
}

auto Towards(Quat goal) {
  return [goal](Quat start, float t) { return glm::normalize(glm::slerp(start, goal, t)); };
}

}  // namespace

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds) {
  return TweenProperty(object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds) {
  return TweenProperty(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
  const auto set = [](Transform& transform, Vec3 scale) { transform.SetLocalScale(scale); };
  return TweenProperty(object, &Transform::LocalScale, set, to, seconds);
}

Tween TweenScale(SceneObject& object, float to, float seconds) {
  return TweenScale(object, Vec3(to), seconds);
}

Tween TweenRotation(SceneObject& object, Quat to, float seconds) {
  return TweenFromRotation(object, &Transform::Rotation, &Transform::SetRotation, seconds, Towards(to));
}

Tween TweenLocalRotation(SceneObject& object, Quat to, float seconds) {
  return TweenFromRotation(object, &Transform::LocalRotation, &Transform::SetLocalRotation, seconds,
                           Towards(to));
}

Tween TweenTurn(SceneObject& object, Vec3 axis, float degrees, float seconds) {
  // Scales the angle and does not interpolate towards an end rotation, so whole turns are kept:
  // 720 degrees at `t` 0.25 is half a turn. Multiplying on the right makes `axis` the object's
  // own.
  return TweenFromRotation(object, &Transform::LocalRotation, &Transform::SetLocalRotation, seconds,
                           [=](Quat start, float t) { return start * AngleAxis(degrees * t, axis); });
}

Tween TweenAlong(SceneObject& object, CatmullRomSpline path, float seconds) {
  // The path alone gives the position: the first call puts the object on it, wherever it stood
  // before.
  return Tweens::Start(object, seconds,
                       [&object, path = std::move(path)](float t) { object.SetPosition(path.PointAt(t)); });
}

}  // namespace tresses
