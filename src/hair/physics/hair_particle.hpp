#pragma once

#include "hair/physics/verlet.hpp"
#include "platform/scene/scene_object.hpp"

namespace tresses {

/// One anchor of a simulated strand. It outlasts its anchor, and then moves nothing.
struct HairParticle : VerletParticle {
  /// Where it is held while pinned, in the space of its solver.
  Vec3 localFixedPos = kZero;
  float radius;  ///< metres
  Ref<SceneObject> attachedAnchor;

  HairParticle(SceneObject& anchor, float particleMass, float particleRadius);

  void OffsetPos(Vec3 offset) { pos += offset; }
  /// Turns the anchor's forward axis.
  void SetDirection(Vec3 forward) const;
  void UpdateAnchorPosition() const;
};

/// Holds a particle at its distance from the one before, and draws it gently back into the authored shape.
struct HairConstraint {
  enum class ConstraintType { Distance, Structure, Bend };

  ConstraintType type;
  HairParticle *p1, *p2;
  float restDist;
  /// In the space of `p1`'s anchor.
  Vec3 p2LocalRestPos;

  HairConstraint(HairParticle& first, HairParticle& second, ConstraintType constraintType);

  void ApplyConstraint(float stiffness, float stractureStiffness);

  /// Finds where the authored shape wants `p2`. Anchors stand still during the passes of a step, so once a
  /// step is enough.
  void Aim();
  /// Pinned particles give way too, until they are next pinned.
  void KeepDistance(float stiffness) const {
    const Vec3 correction = HalfCorrection(p1->pos, p2->pos, restDist) * stiffness;
    p1->OffsetPos(correction);
    p2->OffsetPos(-correction);
  }
  /// Closes `stiffness` hundredths of the gap to the place that `Aim` found.
  void KeepLocalPos(float stiffness) const {
    const Vec3 gap = _restPos - p2->pos;
    if (SqrLength(gap) > kTinyLength * kTinyLength) p2->OffsetPos(gap * (stiffness * 0.01f));
  }

  /// Signed degrees.
  static float AngleAroundAxis(Vec3 to, Vec3 from, Vec3 axis, bool clockwise);

 private:
  Vec3 _restPos;
};

}  // namespace tresses
