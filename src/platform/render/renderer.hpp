#pragma once

#include <span>
#include <vector>

#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/scene/component.hpp"

namespace tresses {

class Camera;

/// What a renderer shows one camera. It must stay as it is until that camera is drawn.
struct Geometry {
  const Mesh* mesh = nullptr;  ///< null shows nothing
  Mat4 toWorld{1};
  /// For a skinned mesh, in place of `toWorld`: from the mesh's space to the world, by each joint.
  std::span<const Mat4> joints;
  /// Positions and normals that stand in for the mesh's own.
  const Mesh* shape = nullptr;
  /// Values that take precedence over the materials'.
  const PropertyBlock* overrides = nullptr;

  Bounds WorldBounds() const;
};

/// Something that cameras see while it is enabled. A subclass that overrides `OnEnabled` or `OnDisabled`
/// calls these too.
class Renderer : public Component {
 public:
  /// One for each submesh; submeshes beyond the list take its last. A write to one of these reaches every
  /// renderer that shares it.
  std::vector<Asset<Material>> materials;
  /// Added to the materials' order.
  int sortingOrder = 0;
  /// How far a shader may move vertices out of the mesh's bounds without their being culled, in metres.
  float boundsMargin = 0.1f;

  /// None when there is no such slot.
  Asset<Material> SharedMaterial(size_t slot = 0) const;
  void SetSharedMaterial(Asset<Material> material, size_t slot = 0);
  /// The slot's material, which the first call replaces by a copy that only this renderer has.
  Material& OwnMaterial(size_t slot = 0);

  /// Called for each camera whose mask holds the object's layer, just before that camera is drawn.
  virtual Geometry GeometryFor(const Camera& camera) = 0;

  REFLECT(Renderer, materials, sortingOrder, boundsMargin)

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace tresses
