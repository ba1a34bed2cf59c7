/*
 * Ties simulated particles to the scene anchors that they move, and sets up the constraints
 * between neighbours. A constraint takes its rest length and shape from where the particles stand
 * when it is built.
 */
#include "hair/physics/hair_particle.hpp"

#include "hair/bezier/angles.hpp"

namespace tresses {

HairParticle::HairParticle(SceneObject& anchor, float particleMass, float particleRadius)
    : radius(particleRadius), attachedAnchor(anchor) {
  mass = particleMass;
  // Verlet integration reads speed from the difference between the two positions, so equal ones
  // start the particle at rest.
  pos = oldPos = anchor.Position();
}

void HairParticle::SetDirection(Vec3 forward) const {
  if (attachedAnchor) attachedAnchor->SetRotation(LookRotation(forward));
}

void HairParticle::UpdateAnchorPosition() const {
  if (attachedAnchor) attachedAnchor->SetPosition(pos);
}

HairConstraint::HairConstraint(HairParticle& first, HairParticle& second, ConstraintType constraintType)
    : type(constraintType),
      p1(&first),
      p2(&second),
      restDist(glm::distance(first.pos, second.pos)),
      p2LocalRestPos(first.attachedAnchor->InverseTransformPoint(second.pos)),
      _restPos(second.pos) {}

void HairConstraint::ApplyConstraint(float stiffness, float stractureStiffness) {
  // `KeepLocalPos` pulls towards the place that this finds, so it has to come first.
  Aim();
  KeepDistance(stiffness);
  KeepLocalPos(stractureStiffness);
}

void HairConstraint::Aim() {
  const SceneObject* anchor = p1->attachedAnchor.Get();
  _restPos = anchor ? anchor->TransformPoint(p2LocalRestPos) : p2->pos;
}

float HairConstraint::AngleAroundAxis(Vec3 to, Vec3 from, Vec3 axis, bool clockwise) {
  return tresses::AngleAroundAxis(to, from, clockwise ? -axis : axis);
}

}  // namespace tresses
