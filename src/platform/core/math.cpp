/*
 * Converts between quaternions, Euler angles and directions, and wraps values into a range. Angles
 * are degrees outside and radians towards glm. Axes and directions too short to normalise give no
 * rotation rather than NaN.
 */
#include "platform/core/math.hpp"

namespace tresses {
namespace {

/// Rounding noise just below zero must read as 0, not as 359.9999.
float ReadableDegrees(double radians) {
  const auto degrees = static_cast<float>(glm::degrees(radians));
  return std::abs(degrees) < 1e-3f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float Repeat(float value, float length) {
  const float reduced = value - std::floor(value / length) * length;
  // For -90 and 360 the floor is -1, which gives 270. A tiny negative value can round up to
  // `length` itself, which lies outside the range and so reads as 0.
  return reduced >= 0 && reduced < length ? reduced : 0;
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
  // A quaternion and its negative are the same rotation; flipping one picks the shorter arc.
  const Quat nearTo = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from * (1 - t) + nearTo * t);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  const float pitch = ReadableDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll turn about one axis; all of it counts as yaw.
  if (level < 1e-4) return {pitch, ReadableDegrees(std::atan2(-right.z, right.x)), 0};
  // `level` is never negative, so pitch stays within 90 of level and the rest moves into yaw and
  // roll: (100, 0, 0) comes back as (80, 180, 180).
  return {pitch, ReadableDegrees(std::atan2(forward.x, forward.z)),
          ReadableDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (SqrLength(forward) < 1e-16f) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = Normalized(glm::cross(up, z));
  // Here `up` runs along `forward`. Looking straight up or down, the substitute keeps x at
  // `kRight`.
  if (x == kZero) x = glm::normalize(glm::cross(std::abs(z.y) < 0.9f ? kUp : kForward * -z.y, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

}  // namespace tresses
