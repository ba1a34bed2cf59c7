#pragma once

#include "platform/core/math.hpp"

namespace tresses {

/// An upright rectangle, y up.
struct Box {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  /// The point at these fractions of the width and the height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 Center() const { return At(Vec2(0.5f)); }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }

  Box Moved(Vec2 by) const { return {min + by, max + by}; }
  Box Grown(float by) const { return {min - by, max + by}; }
  /// `insets` are left, bottom, right, top.
  Box Inset(Vec4 insets) const { return {min + Vec2(insets.x, insets.y), max - Vec2(insets.z, insets.w)}; }
  Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  /// The upright rectangle around this one under `matrix`.
  Box Transformed(const Mat4& matrix) const {
    const Vec2 center = TransformPoint(matrix, Vec3(Center(), 0));
    const Vec2 reach = (glm::abs(Vec2(matrix[0]) * Size().x) + glm::abs(Vec2(matrix[1]) * Size().y)) / 2.0f;
    return {center - reach, center + reach};
  }

  friend bool operator==(const Box&, const Box&) = default;
};

}  // namespace tresses
