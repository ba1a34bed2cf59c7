/*
 * Walks a Catmull-Rom curve by length. The constructor samples the curve into a table of running
 * distances, and `PointAt` searches that table to turn a share of the length back into a curve
 * parameter.
 */
#include "platform/spline/catmull_rom.hpp"

#include <glm/gtx/spline.hpp>

#include "platform/core/fail.hpp"

namespace tresses {
namespace {

constexpr int kStepsPerSegment = 32;
constexpr float kLookAhead = 0.001f;

}  // namespace

CatmullRomSpline::CatmullRomSpline(std::vector<Vec3> points) : _points(std::move(points)), _distances{0} {
  if (_points.size() < 3) Fail("a spline needs a point between its two end controls");
  // Five points make two segments, so 64 steps and 65 distances.
  const int steps = (static_cast<int>(_points.size()) - 3) * kStepsPerSegment;
  Vec3 previous = _points[1];
  for (int step = 1; step <= steps; ++step) {
    const Vec3 point = Evaluate(static_cast<float>(step) / kStepsPerSegment);
    _distances.push_back(_distances.back() + glm::distance(previous, point));
    previous = point;
  }
}

Vec3 CatmullRomSpline::Evaluate(float parameter) const {
  // The curve's end falls in the last segment, at its local parameter 1.
  const size_t i = std::min(static_cast<size_t>(parameter), _points.size() - 4);
  return glm::catmullRom(_points[i], _points[i + 1], _points[i + 2], _points[i + 3], parameter - i);
}

Vec3 CatmullRomSpline::PointAt(float ratio) const {
  const float distance = Clamp01(ratio) * Length();
  const auto after = std::upper_bound(_distances.begin(), _distances.end(), distance);
  if (after == _distances.end()) return _points[_points.size() - 2];
  // With distances 0, 2, 5 and a distance of 3.5, the step is 1 + 1.5 / 3 = 1.5. `upper_bound`
  // finds a strictly greater entry, so the divisor is not zero.
  const float step = (after - _distances.begin() - 1) + (distance - after[-1]) / (*after - after[-1]);
  return Evaluate(step / kStepsPerSegment);
}

void CatmullRomSpline::Place(Transform& object, float ratio, Vec3 up) const {
  const Vec3 point = PointAt(ratio);
  object.SetPosition(point);
  if (ratio + kLookAhead > 1) return;
  const Vec3 ahead = PointAt(ratio + kLookAhead) - point;
  if (ahead != kZero) object.SetRotation(LookRotation(ahead, up));
}

}  // namespace tresses
