/*
 * Evaluates a chain of cubic bezier segments and their frames. `SegmentAt` turns the overall
 * parameter into a segment, a position within it and four control points, and the local point,
 * tangent and normal all build on that.
 */
#include "platform/spline/bezier_spline.hpp"

namespace tresses {

REGISTER_TYPE(BezierSpline);

void BezierSpline::Check(const Checker& check) const {
  check.That(points.size() != 1, "points", "a spline needs two, or none while it is being laid out");
}

// A third of the average step between the neighbours. For positions 0, 3 and 9 the middle handle
// is 9 / 6 = 1.5; the first point has only one neighbour and gets 3 / 3 = 1.
Vec3 BezierSpline::SmoothHandle(size_t index) const {
  const size_t before = index > 0 ? index - 1 : index;
  const size_t after = std::min(index + 1, points.size() - 1);
  return (points[after].position - points[before].position) / (3.0f * (after - before));
}

BezierSpline::Segment BezierSpline::SegmentAt(float t) const {
  if (points.size() < 2) Fail("the spline on {} has fewer than two points", Owner().Path());
  const float parameter = t > 0 ? std::min(t, 1.0f) * (points.size() - 1) : 0;
  // With four points, t = 0.5 gives parameter 1.5: segment 1, halfway. At t = 1 the cap selects
  // segment 2 at its end, so `first + 1` stays in range.
  const size_t first = std::min(static_cast<size_t>(parameter), points.size() - 2);
  const BezierPoint &from = points[first], &to = points[first + 1];
  return {first,
          parameter - first,
          {from.position, from.position + from.handleOut.value_or(SmoothHandle(first)),
           to.position + to.handleIn.value_or(-SmoothHandle(first + 1)), to.position}};
}

Vec3 BezierSpline::LocalPoint(float t) const {
  const auto [first, s, c] = SegmentAt(t);
  const float r = 1 - s;
  return r * r * r * c[0] + 3 * r * r * s * c[1] + 3 * r * s * s * c[2] + s * s * s * c[3];
}

Vec3 BezierSpline::LocalTangent(float t) const {
  const auto [first, s, c] = SegmentAt(t);
  const float r = 1 - s;
  // The curve's derivative without its factor 3, which normalizing would remove anyway.
  const Vec3 tangent = Normalized(r * r * (c[1] - c[0]) + 2 * r * s * (c[2] - c[1]) + s * s * (c[3] - c[2]));
  // A handle of no length stops the curve dead at its point; it leaves towards the next control.
  return tangent != kZero ? tangent : Normalized(c[2] - c[1]);
}

Vec3 BezierSpline::LocalNormal(float t) const {
  const Segment segment = SegmentAt(t);
  const Quat rotation = Lerp(points[segment.first].rotation, points[segment.first + 1].rotation, segment.t);
  return LookRotation(LocalTangent(t), rotation * kUp) * kUp;
}

Vec3 BezierSpline::Normal(float t) const {
  // Squared up again in world space, since uneven scale can spoil the right angle.
  return LookRotation(Tangent(t), Owner().TransformDirection(LocalNormal(t))) * kUp;
}

void BezierSpline::InsertPoint(size_t index, Vec3 worldPosition, Quat worldRotation) {
  points.insert(
      points.begin() + std::min(index, points.size()),
      {Owner().InverseTransformPoint(worldPosition), glm::conjugate(Owner().Rotation()) * worldRotation});
}

}  // namespace tresses
