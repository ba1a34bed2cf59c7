#pragma once

#include <string>
#include <vector>

#include "platform/content/codec.hpp"

namespace tresses {

/// `Smooth` eases through the keys, comes to rest at the first and the last, and never overshoots one.
REFLECTED_ENUM(EInterpolation, Smooth, Linear, Step)

enum class EProperty { Position, Rotation, Scale, Active, BlendShape, Field };

/// One thing that clips move.
struct AnimatedProperty {
  std::string path;  ///< of the object, below the animator's; empty for that one itself
  EProperty kind = EProperty::Position;
  std::string name;  ///< the blend shape's, or "Component.field"

  /// As a curve's "property" has it.
  std::string Spelling() const;
  friend bool operator==(const AnimatedProperty&, const AnimatedProperty&) = default;
};

/// The keys of one property in one clip. Every value is four numbers, of which a property uses what it needs.
struct Track {
  AnimatedProperty property;
  EInterpolation interpolation = EInterpolation::Linear;
  std::vector<float> times;  ///< seconds, rising; at least one
  std::vector<Vec4> values;
  /// Whether a rotation's keys are Euler angles, which can turn further than half a circle between two keys.
  bool euler = false;

  /// Level before the first key and after the last. A rotation is a unit quaternion (x, y, z, w).
  Vec4 Sample(float time) const;
};

/// Content writes `{"path": "Icon", "property": "scale", "keys": [[time, value], ...]}`.
DECLARE_CODEC(Track);

inline Vec4 ToValue(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Vec4 ToValue(Color color) { return {color.r, color.g, color.b, color.a}; }
inline Quat ToRotation(Vec4 value) { return glm::normalize(Quat(value.w, value.x, value.y, value.z)); }

/// Of the two spellings of the quaternion `value`, the one that blends with `other` by the shorter way.
inline Vec4 AlignedWith(Vec4 other, Vec4 value) { return glm::dot(other, value) < 0 ? -value : value; }

}  // namespace tresses
