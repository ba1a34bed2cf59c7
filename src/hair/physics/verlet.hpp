#pragma once

#include "platform/core/math.hpp"

namespace tresses {

/// A point mass in world space. Its velocity is the way that it came in the last step.
struct VerletParticle {
  bool movable = true;
  float mass = 1;
  Vec3 pos = kZero, oldPos = kZero;
  Vec3 acceleration = kZero;

  void AddForce(Vec3 force) { acceleration += force / mass; }
  void ResetAcceleration() { acceleration = kZero; }

  /// `damping` is the share of the velocity that each step takes away.
  void TimeStep(float damping, float dTimeSqr) {
    if (!movable) return;
    const Vec3 start = pos;
    pos += (pos - oldPos) * (1 - damping) + acceleration * dTimeSqr;
    oldPos = start;
    ResetAcceleration();
  }
};

/// What `from` must move, and `to` the opposite way, for the two to be `restDist` apart. Points in one place
/// have no line to part along, and stay.
inline Vec3 HalfCorrection(Vec3 from, Vec3 to, float restDist) {
  const Vec3 span = to - from;
  const float length = glm::length(span);
  return length > kTinyLength ? span * (0.5f - 0.5f * restDist / length) : kZero;
}

}  // namespace tresses
