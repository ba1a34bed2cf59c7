/*
 * Computes a geometry's box in the world, hands out a renderer's materials by slot, and keeps the
 * renderer in the roster between OnEnabled and OnDisabled.
 */
#include "platform/render/renderer.hpp"

#include "platform/core/roster.hpp"

namespace tresses {

Bounds Geometry::WorldBounds() const {
  if (!mesh) return {};
  if (joints.empty()) return mesh->LocalBounds().Transformed(toWorld);
  // A skinned vertex is a blend of where each of its joints would put it, so it cannot leave this box.
  const std::span<const Bounds> parts = mesh->JointBounds();
  Bounds whole;
  // Boxes and matrices pair by index; extras on either side are ignored.
  for (size_t i = 0; i < std::min(parts.size(), joints.size()); ++i)
    whole.Include(parts[i].Transformed(joints[i]));
  return whole;
}

Asset<Material> Renderer::SharedMaterial(size_t slot) const {
  return slot < materials.size() ? materials[slot] : nullptr;
}

void Renderer::SetSharedMaterial(Asset<Material> material, size_t slot) {
  // Setting slot 2 of an empty list leaves slots 0 and 1 empty.
  if (slot >= materials.size()) materials.resize(slot + 1);
  materials[slot] = std::move(material);
}

Material& Renderer::OwnMaterial(size_t slot) {
  if (slot >= materials.size() || !materials[slot])
    Fail("{} has no material in slot {}", Owner().Path(), slot);
  Asset<Material>& material = materials[slot];
  // The copy carries this renderer's handle, so later calls return it unchanged; another
  // renderer's copy is copied again.
  if (material->_owner != GetHandle()) {
    material = material->Copy();
    material->_owner = GetHandle();
  }
  return *material;
}

void Renderer::OnEnabled() { Roster<Renderer>::Join(*this); }

void Renderer::OnDisabled() { Roster<Renderer>::Leave(*this); }

}  // namespace tresses
