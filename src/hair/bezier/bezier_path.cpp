/*
 * Turns a chain of anchors into the control points of cubic segments, and samples those into
 * positions and rotations. Neighbouring segments share an anchor, so segment s starts at point 3s
 * and at rotation s. Reading a segment that does not exist throws, because the lookups are
 * range-checked.
 */
#include "hair/bezier/bezier_path.hpp"

namespace tresses {

void BezierPath::CreateControlPoints(Anchors anchorPoints, float forwardSize) {
  _forwardSize = forwardSize;
  _points.clear();
  _rotations.clear();
  for (size_t i = 0; i < anchorPoints.size(); ++i) {
    const SceneObject& anchor = *anchorPoints[i];
    const Mat4& toWorld = anchor.LocalToWorld();
    const Quat rotation = anchor.Rotation();
    // The third column is the anchor's z axis in the world, and its length is the scale: a size of
    // 0.1 at scale 2 gives a handle of 0.2.
    const Vec3 handle = rotation * kForward * (forwardSize * glm::length(Vec3(toWorld[2])));
    AppendAnchor(_points, Vec3(toWorld[3]), handle, i + 1 == anchorPoints.size());
    _rotations.push_back(rotation);
  }
}

void BezierPath::AppendAnchor(std::vector<Vec3>& points, Vec3 position, Vec3 handle, bool isLast) {
  // Three anchors add 2, 3 and 2 points, 7 in all.
  if (!points.empty()) points.push_back(position - handle);
  points.push_back(position);
  if (!isLast) points.push_back(position + handle);
}

std::array<Vec3, 4> BezierPath::GetPointsInSegment(int segment) const {
  const int first = 3 * segment;
  return {_points.at(first), _points.at(first + 1), _points.at(first + 2), _points.at(first + 3)};
}

std::array<Vec3, 2> BezierPath::GetAnchorsInSegment(int segment) const {
  const int first = 3 * segment;
  return {_points.at(first), _points.at(first + 3)};
}

std::array<Quat, 2> BezierPath::GetAnchorsRotationInSegment(int segment) const {
  return {_rotations.at(segment), _rotations.at(segment + 1)};
}

Vec3 BezierMath::CubicBezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const float rest = 1 - t;
  return rest * rest * rest * a + 3 * rest * rest * t * b + 3 * rest * t * t * c + t * t * t * d;
}

std::vector<PathPoint>& BezierMath::GeneratePathPoints(std::vector<PathPoint>& pathPoints,
                                                       const BezierPath& path, int segmentResulotion) {
  // One sample would make the divisor of t zero.
  if (segmentResulotion < kLeastResolution)
    Fail("a path cannot be sampled at a resolution of {}", segmentResulotion);
  // A lone anchor has one point, and (1 - 4) / 3 + 1 is 0 in whole numbers, so nothing is
  // appended.
  for (int segment = 0; segment < path.NumSegments(); ++segment) {
    const auto [a, b, c, d] = path.GetPointsInSegment(segment);
    const auto [from, to] = path.GetAnchorsRotationInSegment(segment);
    // Later segments skip their first sample, which is the last of the segment before: two
    // segments at a resolution of 5 give 9 points.
    for (int sample = segment == 0 ? 0 : 1; sample < segmentResulotion; ++sample) {
      const float t = static_cast<float>(sample) / static_cast<float>(segmentResulotion - 1);
      pathPoints.push_back({CubicBezier(a, b, c, d, t), LerpUnclamped(from, to, t)});
    }
  }
  return pathPoints;
}

}  // namespace tresses
