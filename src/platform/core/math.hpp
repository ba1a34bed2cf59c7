#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees.
namespace tresses {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

/// A half-line; `direction` has length 1.
struct Ray {
  Vec3 origin = kZero;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Unlike `std::clamp` this accepts crossed bounds: the lower one is tested first.
inline float Clamp(float value, float lower, float upper) {
  return value < lower ? lower : std::min(value, upper);
}

/// `value` reduced into [0, length).
float Repeat(float value, float length);

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Normalised, and by the shorter way.
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

template <class Vector>
float SqrLength(const Vector& vector) {
  return glm::dot(vector, vector);
}

/// The direction of `vector`, or zero when it has none.
template <class Vector>
Vector Normalized(const Vector& vector) {
  const float length = glm::length(vector);
  return length > kTinyLength ? vector / length : Vector(0);
}

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation Ry * Rx * Rz.
Quat FromEuler(Vec3 degrees);

/// Angles in [0, 360), with the pitch folded out of 90..270.
Vec3 ToEuler(Quat rotation);

/// Turns z onto `forward`, with y as near to `up` as it can be. No rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The point `point` under the affine transform `matrix`.
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

}  // namespace tresses
