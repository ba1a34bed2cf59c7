#pragma once

#include "platform/render/renderer.hpp"

namespace tresses {

/// Draws a mesh where its object is.
class MeshRenderer : public Renderer {
 public:
  /// Shared with all else that names it. None when code supplies it.
  Optional<Asset<Mesh>> mesh;

  /// The mesh, which the first call replaces by a copy that only this renderer has (an empty one if it had
  /// none).
  Mesh& OwnMesh();

  Geometry GeometryFor(const Camera& camera) override;

  REFLECT_DERIVED(MeshRenderer, Renderer, mesh)

 private:
  Ref<Mesh> _ownMesh;
};

/// A mesh renderer whose mesh follows bones, has blend shapes, or both.
class SkinnedMeshRenderer final : public MeshRenderer {
 public:
  /// One for each of the mesh's bind poses. With none, the mesh stays with its object.
  std::vector<Ref<SceneObject>> bones;
  /// From 0 to 1, in the order of the mesh's blend shapes; those beyond the list are 0.
  std::vector<float> blendShapeWeights;

  float BlendShapeWeight(size_t index) const;
  void SetBlendShapeWeight(size_t index, float weight);
  /// This loads the mesh. Fails when it has no such blend shape.
  size_t BlendShapeIndex(std::string_view name) const;

  Geometry GeometryFor(const Camera& camera) override;

  REFLECT_DERIVED(SkinnedMeshRenderer, MeshRenderer, bones, blendShapeWeights)

 private:
  std::span<const Mat4> PoseJoints();
  /// Null when the mesh has none.
  const Mesh* BlendShapes();

  std::vector<Mat4> _joints;
  // Blending is redone only when the weights or the mesh have changed, which for a face is seldom.
  Mesh _shape;
  std::vector<float> _shapeWeights;
  Handle _shapeSource;
  uint32_t _shapeSourceVersion = 0;
};

}  // namespace tresses
