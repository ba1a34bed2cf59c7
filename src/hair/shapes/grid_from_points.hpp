#pragma once

#include "platform/render/mesh_renderer.hpp"

namespace tresses {

/// A sheet of quads between two rows of handles. Vertex k of row j has the index j * (handles in a row) + k.
class GridFromPoints {
 public:
  using Handles = std::span<const Ref<SceneObject>>;

  /// Gives `meshFilter` a new mesh of `yRes` + 1 rows, and returns its vertices, which are in `space`.
  const std::vector<Vec3>& Generate(MeshRenderer& meshFilter, const Transform& space, int yRes,
                                    Handles startPoints, Handles endPoints);

  Mesh& GetMesh() const { return *_mesh; }

 private:
  Asset<Mesh> _mesh;
};

}  // namespace tresses
