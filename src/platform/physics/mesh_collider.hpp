#pragma once

#include "platform/physics/collider.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace tresses {

/// The triangles of a mesh, unskinned and from both sides. Its hits carry the first texture coordinate.
class MeshCollider final : public Collider {
 public:
  /// None takes the mesh of the renderer on the same object.
  Optional<Asset<Mesh>> mesh;

  Solid WorldSolid() const override;
  std::optional<CastHit> Cast(const Sweep& sweep) const override;
  EKind Kind() const override { return EKind::Mesh; }
  void Check(const Checker& check) const override;

  REFLECT(MeshCollider, mesh)

 private:
  const Mesh& Shape() const { return mesh ? *mesh : *Owner().Require<MeshRenderer>().mesh; }
};

}  // namespace tresses
