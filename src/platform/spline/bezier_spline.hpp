#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.hpp"

namespace tresses {

/// A point that a bezier spline runs through, in the spline's own space.
struct BezierPoint {
  Vec3 position = kZero;
  /// Its up axis is the spline's normal here.
  Quat rotation = kNoRotation;
  /// From the point to its control points. Where one is left out, the curve runs smoothly on to the
  /// neighbours.
  std::optional<Vec3> handleIn, handleOut;

  REFLECT(BezierPoint, position, rotation, handleIn, handleOut)
};

/// A chain of cubic bezier segments. The parameter is clamped to 0..1, and each segment has an equal share of
/// it.
class BezierSpline final : public Component {
 public:
  std::vector<BezierPoint> points;

  /// Tangents and normals have length 1 and are at right angles. All fail with fewer than two points.
  Vec3 LocalPoint(float t) const;
  Vec3 LocalTangent(float t) const;
  Vec3 LocalNormal(float t) const;

  Vec3 Point(float t) const { return Owner().TransformPoint(LocalPoint(t)); }
  Vec3 Tangent(float t) const { return Normalized(Vec3(Owner().LocalToWorld() * Vec4(LocalTangent(t), 0))); }
  Vec3 Normal(float t) const;

  void InsertPoint(size_t index, Vec3 worldPosition, Quat worldRotation);

  void Check(const Checker& check) const override;

  REFLECT(BezierSpline, points)

 private:
  struct Segment {
    size_t first;
    float t;
    Vec3 controls[4];
  };

  Segment SegmentAt(float t) const;
  Vec3 SmoothHandle(size_t index) const;
};

}  // namespace tresses
