/*
 * Keeps hair particles out of spheres by moving their positions directly. The shared base runs the
 * passes, while each derived component chooses its colliders when it is created and supplies the
 * strands through `CollidingStrands`. The collider list is not searched again later; it only loses
 * those that are gone.
 */
#include "hair/physics/hair_collisions.hpp"

#include "flow/customers/customer_view.hpp"
#include "platform/scene/scenes.hpp"

namespace tresses {
namespace {

// With a reach of 0.1 and a distance of 0.08 the push is 0.1 / 0.08 - 1 = 0.25 along the way out,
// before `strength` scales it. At the very centre there is no direction to push in, and dividing
// by the distance would fail, so nothing moves.
Vec3 PushFrom(Vec3 center, float radius, const HairParticle& particle) {
  const Vec3 away = particle.pos - center;
  const float distance = glm::length(away), reach = radius + particle.radius;
  if (distance >= reach || distance <= kTinyLength) return kZero;
  return away / distance * (reach / distance - 1);
}

}  // namespace

REGISTER_TYPE(HairCollider);
REGISTER_TYPE(HairCollisions);
REGISTER_TYPE(SingleStrandCollision);

void StrandCollisions::PushOut() {
  // Colliders can be destroyed during play, and the loops below dereference each one unchecked.
  std::erase_if(_colliders, [](const Ref<HairCollider>& collider) { return !collider; });
  // Particles do not meet each other, so colliders can be the outer loop and be located once.
  for (int i = 0; i < iterations; ++i) {
    for (const Ref<HairCollider>& collider : _colliders) {
      const Vec3 center = collider->Owner().Position();
      const float radius = collider->radius;
      for (HairStrandData& strand : CollidingStrands()) {
        for (HairParticle& particle : strand.particles)
          particle.OffsetPos(PushFrom(center, radius, particle) * strength);
      }
    }
  }
}

void StrandCollisions::OnDraw() const {
  if (!debug) return;
  for (const HairStrandData& strand : CollidingStrands()) {
    for (const HairParticle& particle : strand.particles)
      DebugDraw::WireSphere(particle.pos, particle.radius, DebugDraw::kRed);
  }
}

void HairCollisions::OnCreated() {
  // Away from a customer, as on a wig stand, the colliders hang below the solver itself.
  const CustomerView* customer = Owner().GetInParents<CustomerView>();
  _colliders = (customer ? customer->Owner() : Owner()).GetAllInChildren<HairCollider>();
}

void HairCollisions::OnFixedStep() {
  if (_config->useCollisions) PushOut();
}

void SingleStrandCollision::OnCreated() { _colliders = Scenes::FindAll<HairCollider>(); }

std::span<HairStrandData> SingleStrandCollision::CollidingStrands() const {
  // Empty until the first frame has found the solver and the solver has made its strand, so
  // drawing or stepping earlier is harmless.
  if (!_solver || !_solver->strand) return {};
  return {&*_solver->strand, 1};
}

}  // namespace tresses
