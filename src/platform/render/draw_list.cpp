/*
 * Gathers what one camera may see and sorts it for drawing. `Collect` goes through the renderers,
 * tests the world bounds of each against the camera's frustum, and hands those that pass to `Add`,
 * which appends an item for each submesh that has indices and a material. That work runs inside
 * `Attempt`, so a renderer that fails costs only itself.
 */
#include "platform/render/draw_list.hpp"

#include <tuple>

#include "platform/core/roster.hpp"

namespace tresses {
namespace {

/// How far `bounds` reaches along `direction`.
float Reach(const Bounds& bounds, Vec3 direction) {
  return glm::dot(bounds.Center(), direction) + glm::dot(bounds.Extents(), glm::abs(direction));
}

class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    // A point is in view when x, y and z lie between -w and w. So i = 2 gives w + y >= 0 and i = 3
    // gives w - y >= 0. The planes are not normalised, as `MaySee` needs only the sign.
    for (int i = 0; i < 6; ++i) _planes[i] = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
  }

  bool MaySee(const Bounds& bounds) const {
    // A box fails only if it lies wholly behind one plane, so one near a corner of the frustum may
    // pass unseen.
    return !bounds.IsEmpty() && std::all_of(_planes.begin(), _planes.end(),
                                            [&](Vec4 plane) { return Reach(bounds, plane) + plane.w >= 0; });
  }

 private:
  std::array<Vec4, 6> _planes;  ///< they face inwards
};

}  // namespace

std::span<const DrawList::Item> DrawList::Collect(const Camera& camera) {
  _items.clear();
  std::erase_if(_broken, [](Handle renderer) { return !renderer.IsAlive(); });
  const Frustum frustum(camera.Projection() * camera.WorldToView());
  const LayerMask seen = camera.SeenLayers();
  Roster<Renderer>::ForEach([&](Renderer& renderer) {
    if (!seen.Holds(renderer.Owner().layer)) return;
    Attempt(renderer, [&] {
      const Geometry geometry = renderer.GeometryFor(camera);
      Bounds bounds = geometry.WorldBounds();
      bounds = {bounds.min - renderer.boundsMargin, bounds.max + renderer.boundsMargin};
      if (frustum.MaySee(bounds)) Add(renderer, geometry, bounds, camera);
    });
  });
  // False sorts before true, so all that is opaque comes before anything that blends, whatever its
  // order.
  std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
    return std::tie(a.blends, a.order, a.precedence, a.sequence) <
           std::tie(b.blends, b.order, b.precedence, b.sequence);
  });
  return _items;
}

void DrawList::Add(const Renderer& renderer, const Geometry& geometry, const Bounds& bounds,
                   const Camera& camera) {
  const std::vector<Asset<Material>>& materials = renderer.materials;
  const Vec3 forward = camera.Owner().Forward();
  for (size_t i = 0; i < geometry.mesh->SubmeshCount() && !materials.empty(); ++i) {
    // The last material serves all further submeshes: with two materials, submeshes 0 to 3 take 0,
    // 1, 1, 1.
    const Material* material = materials[std::min(i, materials.size() - 1)].Get();
    const Submesh submesh = geometry.mesh->GetSubmesh(i);
    if (!material || submesh.indexCount == 0) continue;
    // What blends goes from back to front. What is opaque goes from front to back, which spares shading
    // hidden pixels, and counts by its far side so that a room comes after what stands in it.
    const bool blends = material->state.blend != EBlend::Opaque;
    // Negated so that far sorts first: depths 9 and 5 become -9 and -5.
    const float precedence = blends ? -glm::dot(bounds.Center(), forward) : Reach(bounds, forward);
    _items.push_back({&renderer, geometry, submesh, material, blends, material->order + renderer.sortingOrder,
                      precedence, _items.size()});
  }
}

}  // namespace tresses
