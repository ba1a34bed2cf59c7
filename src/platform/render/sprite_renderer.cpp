/*
 * Draws a picture on one quad of side 1, which the matrix made for each draw brings to its size
 * and place.
 */
#include "platform/render/sprite_renderer.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace tresses {

REGISTER_TYPE(SpriteRenderer);

void SpriteRenderer::OnCreated() {
  if (materials.empty()) materials.push_back(LoadAsset<Material>(kDefaultMaterial));
  MeshData& quad = _quad.Edit();
  quad.positions = quad.uv0 = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  quad.indices = {0, 1, 2, 0, 2, 3};
  quad.RecalculateNormals();
}

Geometry SpriteRenderer::GeometryFor(const Camera&) {
  if (!sprite || color.a <= 0) return {};
  _overrides.SetTexture(kMainTextureProperty, sprite);
  _overrides.SetColor(kColorProperty, color);

  const Vec2 pixels = glm::max(sprite->Size(), 1);
  // The smaller ratio wins: 200 x 100 pixels in a size of 1 x 1 give 0.005, so 1 x 0.5 metres.
  const Vec2 fitted = pixels * std::min(size.x / pixels.x, size.y / pixels.y);
  const Mat4 toWorld = glm::translate(glm::scale(Owner().LocalToWorld(), Vec3(fitted, 1)), Vec3(-pivot, 0));
  return {.mesh = &_quad, .toWorld = toWorld, .overrides = &_overrides};
}

}  // namespace tresses
