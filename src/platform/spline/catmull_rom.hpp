#pragma once

#include <vector>

#include "platform/scene/transform.hpp"

namespace tresses {

/// A uniform Catmull-Rom spline that is walked at constant speed. The first and last points only shape the
/// ends; the curve runs through the others.
class CatmullRomSpline {
 public:
  /// Fails with fewer than three points.
  explicit CatmullRomSpline(std::vector<Vec3> points);

  float Length() const { return _distances.back(); }
  /// The point after that share of the length; `ratio` is clamped to 0..1.
  Vec3 PointAt(float ratio) const;
  /// Puts `object` at `ratio`, looking a little way ahead. At the very end it keeps its rotation.
  void Place(Transform& object, float ratio, Vec3 up = kUp) const;

 private:
  /// `parameter` counts segments.
  Vec3 Evaluate(float parameter) const;

  std::vector<Vec3> _points;
  std::vector<float> _distances;  ///< along the curve, at even steps of the parameter
};

}  // namespace tresses
