/*
 * Rebuilds the control points from the anchors in OnFrame and samples the first segment, then
 * draws both lists in OnDraw.
 */
#include "hair/bezier/bezier_debug_view.hpp"

#include "hair/bezier/bezier_path.hpp"

namespace tresses {

REGISTER_TYPE(BezierDebugView);

void BezierDebugView::OnFrame() {
  _linePoints.clear();
  _controlPoints.clear();
  for (size_t i = 0; i < anchorPoints.size(); ++i) {
    const SceneObject& anchor = *anchorPoints[i];
    BezierPath::AppendAnchor(_controlPoints, anchor.Position(), anchor.Forward() * anchor.LocalScale().z,
                             i + 1 == anchorPoints.size());
  }
  // Two anchors give exactly the four points a cubic needs, while a single one gives only itself.
  if (anchorPoints.size() < 2) return;
  const std::vector<Vec3>& points = _controlPoints;
  for (int i = 0; i < samples; ++i) {
    // Four samples fall at 0, 0.25, 0.5 and 0.75.
    const float t = static_cast<float>(i) / static_cast<float>(samples);
    _linePoints.push_back(BezierMath::CubicBezier(points[0], points[1], points[2], points[3], t));
  }
}

void BezierDebugView::OnDraw() const {
  // Four points at most keep the lines to the first segment.
  for (size_t i = 1; i < std::min<size_t>(_controlPoints.size(), 4); ++i)
    DebugDraw::Line(_controlPoints[i - 1], _controlPoints[i]);
  for (const Vec3 point : _linePoints) DebugDraw::Sphere(point, pointsRadius, DebugDraw::kGreen);
}

}  // namespace tresses
