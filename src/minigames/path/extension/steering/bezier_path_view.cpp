#include "minigames/path/extension/steering/bezier_path_view.hpp"

#include "minigames/path/extension/config/extension_config.hpp"
#include "services/motion/remap.hpp"

namespace tresses {

REGISTER_TYPE(HairExtensionBezierPathView);

void HairExtensionBezierPathView::MoveTool() {
  const float depth = Remap::remap(yLerpValue, 0.5f, verticalMinMaxBound.y, 0, 1);
  xLerpValue = Clamp(xLerpValue, horizontalMinMaxBound.x, horizontalMinMaxBound.y);
  yLerpValue = Clamp(yLerpValue, verticalMinMaxBound.x, verticalMinMaxBound.y);
  zLerpValue = Clamp(depth, zMinMaxBound.x, zMinMaxBound.y);
  toolTransform->SetPosition(CurrentToolPosition() + toolTransform->Right() * _config->moveOffset);
  toolTransform->SetRotation(LookRotation(PointForward(), PointUp()));
}

}  // namespace tresses
