/*
 * Places a steered tool on a band around a spline. Steering code changes the three lerp values,
 * and MoveTool then bounds them, sets the position from the first two and turns the tool along the
 * spline. OnDraw shows the band, its bounds and the tool for authoring.
 */
#include "minigames/path/extension/steering/bezier_path_view.hpp"

#include "minigames/path/extension/config/extension_config.hpp"
#include "services/motion/remap.hpp"

namespace tresses {

REGISTER_TYPE(HairExtensionBezierPathView);

void HairExtensionBezierPathView::MoveTool() {
  // Depth follows from the height in the upper half of the band: with an upper bound of 0.9, a
  // height of 0.7 gives 0.5.
  const float depth = Remap::remap(yLerpValue, 0.5f, verticalMinMaxBound.y, 0, 1);
  xLerpValue = Clamp(xLerpValue, horizontalMinMaxBound.x, horizontalMinMaxBound.y);
  yLerpValue = Clamp(yLerpValue, verticalMinMaxBound.x, verticalMinMaxBound.y);
  zLerpValue = Clamp(depth, zMinMaxBound.x, zMinMaxBound.y);
  const float offset = _config ? _config->moveOffset : 0;  // there is none while editing
  toolTransform->SetPosition(CurrentToolPosition() + toolTransform->Right() * offset);
  toolTransform->SetRotation(LookRotation(PointForward(), PointUp()));
}

void HairExtensionBezierPathView::OnDraw() const {
  constexpr float kLarge = 0.01f, kSmall = 0.005f;
  // The references may still be unset while authoring, and each drawn place needs the spline.
  if (!splinePath) return;
  for (const float edge : {0.0f, 1.0f}) DebugDraw::Sphere(Across(edge), kLarge, DebugDraw::kRed);
  for (const float bound : {verticalMinMaxBound.x, verticalMinMaxBound.y})
    DebugDraw::Sphere(Across(bound), kLarge, DebugDraw::kGreen);
  DebugDraw::Sphere(CurrentToolPosition(), kSmall);
  // The tool is optional, and ZMaxPosition reads its right axis.
  if (!toolTransform) return;
  DebugDraw::Ray(toolTransform->Position(), PointForward(), DebugDraw::kRed);
  DebugDraw::Sphere(toolTransform->Position(), kLarge, DebugDraw::kBlue);
  DebugDraw::Sphere(ZMaxPosition(), kSmall);
}

}  // namespace tresses
