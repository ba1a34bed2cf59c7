#pragma once

#include <span>
#include <vector>

#include "hair/physics/hair_particle.hpp"
#include "hair/strands/strand_view.hpp"

namespace tresses {

struct HairSolverConfig : Config {
  bool usePhysics = true;
  bool useCollisions = true;
  /// Gravity is divided by it, so heavier hair falls more slowly.
  float particleMass = 10;
  float particleRadius = 0.35f;  ///< metres
  /// These are shared out over the passes of a step.
  float stiffness = 5, structureStiffness = 5;
  /// The share of its velocity that a particle loses in each step.
  float damping = 0.1f;
  int constraintIterations = 10;
  /// How many strands without collisions take their turn in one frame; -1 is all.
  int physicsStrandsAmountCheckLimit = -1;
  /// Whether running strands take up edits of the mass and the radius.
  bool debugUpdate = false;

  void Check(const Checker& check) const override;

  REFLECT(HairSolverConfig, usePhysics, useCollisions, particleMass, particleRadius, stiffness,
          structureStiffness, damping, constraintIterations, physicsStrandsAmountCheckLimit, debugUpdate)
};

/// One simulated strand. It can be moved but not copied, since its constraints point at its particles.
class HairStrandData {
 public:
  Ref<StrandView> strandView;
  Ref<BezierPathController> pathController;
  /// By anchor index. The list never changes its length.
  std::vector<HairParticle> particles;
  std::span<HairParticle> movableParticles, staticParticles;
  std::vector<HairConstraint> constraints;

  /// The pinned particles, which lead `strandParticles`, stay where they are in the solver's space.
  HairStrandData(StrandView& strand, BezierPathController& controller,
                 std::vector<HairParticle> strandParticles);
  HairStrandData(HairStrandData&&) = default;
  HairStrandData& operator=(HairStrandData&&) = default;

  /// The strand as it stands now, pinned in `solverSpace`.
  static HairStrandData From(StrandView& strand, BezierPathController& controller,
                             const HairSolverConfig& config, const Transform& solverSpace);

  /// One step of `Time::Delta`, which ends with the anchors at their particles.
  void Simulate(const HairSolverConfig& config, const Transform& solverSpace);

 private:
  void Relax(const HairSolverConfig& config);
  void MoveAnchors(std::span<const HairParticle> moved) const;
};

}  // namespace tresses
