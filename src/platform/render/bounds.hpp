#pragma once

#include <limits>

#include "platform/core/math.hpp"

namespace tresses {

/// A box along the axes. It starts out empty.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return min / 2.0f + max / 2.0f; }
  /// Half the size.
  Vec3 Extents() const { return IsEmpty() ? kZero : (max - min) / 2.0f; }

  void Include(Vec3 point) { Include(Bounds{point, point}); }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// The smallest box around this one under the affine transform `matrix`.
  Bounds Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center()), extents = Extents();
    Vec3 reach = kZero;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {center - reach, center + reach};
  }
};

}  // namespace tresses
