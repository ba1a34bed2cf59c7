/*
 * Tests pixels against an object's turned and scaled rectangle, and narrows a look to a mask's
 * rectangle.
 */
#include "platform/ui/element.hpp"

namespace tresses {

REGISTER_TYPE(CanvasGroup);
REGISTER_TYPE(Mask);

bool CoversPixel(const SceneObject& object, Vec2 pixel) {
  const Mat4& matrix = object.LocalToWorld();
  const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
  // What has shrunk out of sight cannot be pressed.
  constexpr float kLeastArea = 1e-4f;
  if (std::abs(glm::determinant(axes)) < kLeastArea) return false;
  return BoundsOf(object).Contains(glm::inverse(axes) * (pixel - Vec2(matrix[3])));
}

void Mask::Restyle(Look& look) const {
  const Mat4 matrix = look.warp * Owner().LocalToWorld();
  // Nested masks leave only what they share, but the corner radius is that of the innermost.
  look.clip = look.clip.Within(BoundsOf(Owner()).Transformed(matrix));
  look.clipRadius = radius * glm::length(Vec2(matrix[0]));
}

}  // namespace tresses
