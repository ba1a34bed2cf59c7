#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/content/reflect.hpp"
#include "platform/scene/scene_object.hpp"

namespace tresses {

/// Cubic segments through a chain of anchors, in world space. Each anchor's two handles lie on its forward
/// axis, so the path is smooth.
class BezierPath {
 public:
  using Anchors = std::span<const Ref<SceneObject>>;

  BezierPath() = default;
  BezierPath(Anchors anchorPoints, float forwardSize) { CreateControlPoints(anchorPoints, forwardSize); }

  /// A handle is `forwardSize` times its anchor's world scale along z.
  void CreateControlPoints(Anchors anchorPoints, float forwardSize);
  /// Adds an anchor to a list of control points, between its handles. The ends of a path have one each.
  static void AppendAnchor(std::vector<Vec3>& points, Vec3 position, Vec3 handle, bool isLast);

  /// Anchors and handles: 3n - 2 for n anchors.
  int NumPoints() const { return static_cast<int>(_points.size()); }
  int NumSegments() const { return (NumPoints() - 4) / 3 + 1; }
  Vec3 operator[](int index) const { return _points.at(index); }

  std::array<Vec3, 4> GetPointsInSegment(int segment) const;
  std::array<Vec3, 2> GetAnchorsInSegment(int segment) const;
  std::array<Quat, 2> GetAnchorsRotationInSegment(int segment) const;

 private:
  std::vector<Vec3> _points;
  std::vector<Quat> _rotations;  ///< one for each anchor
  float _forwardSize = 0;

  REFLECT(BezierPath, _points, _rotations, _forwardSize)
};

struct BezierMath {
  /// A sample of a path, in world space.
  struct PathPoint {
    Vec3 pos;
    Quat rot;
  };

  /// A segment needs a sample at each end.
  static constexpr int kLeastResolution = 2;

  static Vec3 CubicBezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);
  /// Appends `segmentResulotion` samples of each segment, those at shared anchors once.
  static std::vector<PathPoint>& GeneratePathPoints(std::vector<PathPoint>& pathPoints,
                                                    const BezierPath& path, int segmentResulotion);
};

using PathPoint = BezierMath::PathPoint;

}  // namespace tresses
