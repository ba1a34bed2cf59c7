/*
 * Turns a strand's anchors into particles, moves them by Verlet steps and writes the result back
 * to the anchors. From makes the particles, and the constructor splits them into a pinned head and
 * a movable tail and links neighbours with constraints. Simulate depends on its order: pinned
 * particles follow the solver's space, movable ones step, Relax corrects them, and MoveAnchors
 * carries them over. The spans and constraints point into the particle list, so it must never
 * reallocate.
 */
#include "hair/physics/hair_strand_data.hpp"

#include "hair/bezier/path_mesh.hpp"
#include "platform/physics/physics.hpp"

namespace tresses {

REGISTER_TYPE(HairSolverConfig);

void HairSolverConfig::Check(const Checker& check) const {
  check.That(particleMass > 0, "particleMass", "must be above 0");
  check.That(constraintIterations >= 0, "constraintIterations", "must not be negative");
  check.That(physicsStrandsAmountCheckLimit >= -1, "physicsStrandsAmountCheckLimit", "must be -1 or more");
}

HairStrandData::HairStrandData(StrandView& strand, BezierPathController& controller,
                               std::vector<HairParticle> strandParticles)
    : strandView(strand), pathController(controller), particles(std::move(strandParticles)) {
  // Only the unbroken run of pinned particles at the front counts: with three pinned of ten, the
  // spans hold 3 and 7. Moving a vector keeps its buffer, so the spans stay valid when the strand
  // is moved.
  size_t pinned = 0;
  while (pinned < particles.size() && !particles[pinned].movable) ++pinned;
  staticParticles = {particles.data(), pinned};
  movableParticles = {particles.data() + pinned, particles.size() - pinned};
  for (size_t i = 1; i < particles.size(); ++i)
    constraints.emplace_back(particles[i - 1], particles[i], HairConstraint::ConstraintType::Distance);
}

HairStrandData HairStrandData::From(StrandView& strand, BezierPathController& controller,
                                    const HairSolverConfig& config, const Transform& solverSpace) {
  controller.SetAnchors();  // one that has never been active has gathered none
  std::vector<HairParticle> particles;
  for (int i = 0; i < controller.AnchorCount(); ++i) {
    HairParticle& particle =
        particles.emplace_back(*controller.anchorPoints[i], config.particleMass, config.particleRadius);
    particle.localFixedPos = solverSpace.InverseTransformPoint(particle.pos);
    // The comparison is strict, so 0 still pins the first anchor, and 2 pins anchors 0, 1 and 2.
    particle.movable = i > controller.staticParticles;
  }
  return {strand, controller, std::move(particles)};
}

void HairStrandData::Simulate(const HairSolverConfig& config, const Transform& solverSpace) {
  if (config.debugUpdate) {
    for (HairParticle& particle : particles) {
      particle.mass = config.particleMass;
      particle.radius = config.particleRadius;
    }
  }
  for (HairParticle& particle : staticParticles) {
    particle.pos = solverSpace.TransformPoint(particle.localFixedPos);
    particle.UpdateAnchorPosition();
  }

  const float dTimeSqr = Time::Delta() * Time::Delta();
  const Vec3 gravity = Physics::Gravity();
  for (HairParticle& particle : movableParticles) {
    // The step uses up the acceleration and clears it, so the gravity added after it acts in the
    // next step.
    particle.TimeStep(config.damping, dTimeSqr);
    particle.AddForce(gravity);
  }
  Relax(config);
  MoveAnchors(movableParticles);
}

void HairStrandData::Relax(const HairSolverConfig& config) {
  // The floor of 1 avoids a division by zero when there are no passes. With the defaults, each of
  // 10 passes gets 5 / 10 = 0.5.
  const auto passes = static_cast<float>(std::max(config.constraintIterations, 1));
  const float stiffness = config.stiffness / passes, structureStiffness = config.structureStiffness / passes;
  for (HairConstraint& constraint : constraints) constraint.Aim();
  for (int pass = 0; pass < config.constraintIterations; ++pass) {
    for (const HairConstraint& constraint : constraints) {
      constraint.KeepDistance(stiffness);
      constraint.KeepLocalPos(structureStiffness);
    }
  }
}

void HairStrandData::MoveAnchors(std::span<const HairParticle> moved) const {
  // Anchors are nearly always children of the root, and so share one way into their space.
  const SceneObject& root = pathController->Owner();
  const LocalSpace rootSpace(root);
  for (const HairParticle& particle : moved) {
    SceneObject* anchor = particle.attachedAnchor.Get();
    if (anchor && anchor->Parent() == &root) {
      anchor->SetLocalPosition(rootSpace.Position(particle.pos));
    } else {
      particle.UpdateAnchorPosition();
    }
  }
}

}  // namespace tresses
