#pragma once

#include "hair/physics/hair_solver.hpp"
#include "platform/editing/editable.hpp"

namespace tresses {

/// A sphere that strands are kept out of.
class HairCollider final : public Component, public IEditable {
 public:
  float radius = 0;  ///< metres, whatever the object's scale
  /// Whether the editor draws it.
  bool showRadius = false;
  Ref<SceneObject> cTransform;

  REFLECT(HairCollider, radius, showRadius)

  void OnDraw() const override {
    if (showRadius) DebugDraw::WireSphere(Owner().Position(), radius, DebugDraw::kRed);
  }

 private:
  void OnCreated() override { cTransform = Owner(); }
};

/// Pushes the particles of some strands out of colliders, in the fixed step.
class StrandCollisions : public Component, public IEditable {
 public:
  int iterations = 4;
  /// A push is this many metres for a particle that is half way in, and grows without bound towards the
  /// centre. So it suits a sphere when it is below the sum of the two radii.
  float strength = 1;
  /// Whether the editor draws the particles.
  bool debug = false;

  REFLECT(StrandCollisions, iterations, strength, debug)

  /// The particles that collide, once playing has made them.
  void OnDraw() const override;

 protected:
  void PushOut();

  std::vector<Ref<HairCollider>> _colliders;

 private:
  virtual std::span<HairStrandData> CollidingStrands() const = 0;
};

/// For the solver beside it, against the colliders of the customer that it is on.
class HairCollisions final : public StrandCollisions {
 public:
  Asset<HairSolverConfig> _config;
  Ref<HairSolver> _hairSolver;

  /// For authoring: finds the solver.
  void Reset() { _hairSolver = Owner().Get<HairSolver>(); }

  REFLECT_DERIVED(HairCollisions, StrandCollisions, _config, _hairSolver, Reset)

 private:
  void OnCreated() override;
  void OnFixedStep() override;
  std::span<HairStrandData> CollidingStrands() const override {
    return _hairSolver ? _hairSolver->Colliders() : std::span<HairStrandData>();
  }
};

/// For the single strand's solver beside it, against every collider that there is when it is created.
class SingleStrandCollision final : public StrandCollisions {
 public:
  REFLECT_DERIVED(SingleStrandCollision, StrandCollisions)

 private:
  void OnCreated() override;
  void OnFirstFrame() override { _solver = Owner().Require<SingleStrandSolver>(); }
  void OnFixedStep() override { PushOut(); }
  std::span<HairStrandData> CollidingStrands() const override;

  Ref<SingleStrandSolver> _solver;
};

}  // namespace tresses
