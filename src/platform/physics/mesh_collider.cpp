/*
 * Tests a sweep against a mesh triangle by triangle, once its world bounds have shown that it may
 * come near. Corners are taken to world space anew in each cast, so nothing has to be refreshed
 * when the object moves.
 */
#include "platform/physics/mesh_collider.hpp"

namespace tresses {

REGISTER_TYPE(MeshCollider);

void MeshCollider::Check(const Checker& check) const {
  check.That(mesh || Owner().Get<MeshRenderer>(), "mesh",
             "must be given, since the object has no mesh renderer");
}

Solid MeshCollider::WorldSolid() const {
  const Bounds bounds = Shape().LocalBounds().Transformed(Owner().LocalToWorld());
  return {.center = bounds.Center(), .halfSize = bounds.Extents()};
}

std::optional<CastHit> MeshCollider::Cast(const Sweep& sweep) const {
  const Solid bounds = WorldSolid();
  // The solid test reports nothing for a sweep that starts in touch with the bounds, so that case
  // is let through here; otherwise a cast from inside them would miss the mesh.
  const bool startsInBounds = Overlap({.center = sweep.ray.origin, .radius = sweep.radius + 1e-3f}, bounds);
  if (!startsInBounds && !FirstContact(sweep, bounds)) return std::nullopt;

  const MeshData& data = Shape().Data();
  const Mat4& toWorld = Owner().LocalToWorld();
  const auto corner = [&](size_t index) {
    return TransformPoint(toWorld, data.positions.at(data.indices[index]));
  };
  const auto uv = [&](size_t index) { return data.uv0.empty() ? kZero : data.uv0.at(data.indices[index]); };

  std::optional<CastHit> nearest;
  Sweep remaining = sweep;
  for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const Triangle triangle{corner(i), corner(i + 1), corner(i + 2)};
    const std::optional<Contact> contact = FirstContact(remaining, triangle);
    if (!contact) continue;
    // Shortens the sweep, so a later triangle replaces this one only if it is no farther.
    remaining.maxDistance = contact->distance;
    const Vec3 coordinate = glm::mat3(uv(i), uv(i + 1), uv(i + 2)) * triangle.Weights(contact->point);
    nearest = CastHit{{}, contact->distance, contact->point, contact->normal, Vec2(coordinate)};
  }
  return nearest;
}

}  // namespace tresses
