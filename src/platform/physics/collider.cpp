#include "platform/physics/collider.hpp"

#include "platform/core/roster.hpp"
#include "platform/physics/physics.hpp"

namespace tresses {

REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(BoxCollider2D);

void Collider::OnEnabled() {
  // Switched off, it may have been carried anywhere: its sweep starts again where it stands.
  _sweptFrom.reset();
  Roster<Collider>::Join(*this);
  // Now, rather than in the next fixed step, which may come in a frame that makes nothing.
  Physics::Get().MakeRoom(Roster<Collider>::Room());
}

void Collider::OnDisabled() { Roster<Collider>::Leave(*this); }

std::optional<CastHit> Collider::Cast(const Sweep& sweep) const {
  const std::optional<Contact> contact = FirstContact(sweep, WorldSolid());
  if (!contact) return std::nullopt;
  return CastHit{{}, contact->distance, contact->point, contact->normal};
}

Solid SphereCollider::WorldSolid() const {
  const Vec3 scale = Owner().WorldScale();
  return {.center = Owner().TransformPoint(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void SphereCollider::Check(const Checker& check) const {
  check.That(radius > 0, "radius", "must be above 0");
}

Solid BoxCollider::WorldSolid() const {
  return {Owner().TransformPoint(center), Owner().Rotation(), size * Owner().WorldScale() / 2.0f};
}

void BoxCollider::Check(const Checker& check) const {
  check.That(std::min({size.x, size.y, size.z}) > 0, "size", "must be above 0");
}

Solid BoxCollider2D::WorldSolid() const {
  const Vec2 middle = Owner().TransformPoint(Vec3(center, 0));
  const Vec3 right = Owner().Right();
  return {Vec3(middle, 0), glm::angleAxis(std::atan2(right.y, right.x), kForward),
          Vec3(size * Vec2(Owner().WorldScale()) / 2.0f, 1)};
}

void BoxCollider2D::Check(const Checker& check) const {
  check.That(std::min(size.x, size.y) > 0, "size", "must be above 0");
}

}  // namespace tresses
