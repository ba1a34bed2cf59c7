/*
 * Turns a progress into a position or a rotation on the path by blending the two points on either
 * side of it; both getters share one template and differ only in the Transform getter they pass.
 */
#include "flow/customers/customers_path.hpp"

namespace tresses {
namespace {

template <class Value>
Value Blend(const std::vector<Ref<SceneObject>>& points, float progress, Value (Transform::*get)() const) {
  // With 5 points a progress of 0.6 gives place 2.4, so points 2 and 3 are blended by 0.4; at 1
  // both indices are the last point. It needs the point that Check demands, as size() - 1 wraps on
  // an empty list.
  const float place = static_cast<float>(points.size() - 1) * Clamp01(progress);
  const SceneObject& before = *points[static_cast<size_t>(std::floor(place))];
  const SceneObject& after = *points[static_cast<size_t>(std::ceil(place))];
  return Lerp((before.*get)(), (after.*get)(), place - std::floor(place));
}

}  // namespace

REGISTER_TYPE(CustomersPath);

Vec3 CustomersPath::GetPositionForProgress(float progress) const {
  return Blend(pathPoints, progress, &Transform::Position);
}

Quat CustomersPath::GetRotationForProgress(float progress) const {
  return Blend(pathPoints, progress, &Transform::Rotation);
}

void CustomersPath::Check(const Checker& check) const {
  check.That(!pathPoints.empty(), "pathPoints", "a path needs at least one point");
}

}  // namespace tresses
