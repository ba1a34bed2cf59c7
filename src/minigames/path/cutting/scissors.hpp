#pragma once

#include "flow/tools/tool_view.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/particles/particle_system.hpp"

namespace tresses {

/// Reports what the scissors touch, from half a second after they appear. Their trigger is on this object.
class HairCuttingToolTrigger final : public Component {
 public:
  static inline Event<Collider&> OnTriggered;

  void Check(const Checker& check) const override;

  REFLECT(HairCuttingToolTrigger)

 private:
  void OnCreated() override;
  void OnTriggerEnter(Collider& other) override { OnTriggered.Raise(other); }

  Ref<Collider> _colliderAttached;
};

/// Snaps the blades.
class ScissorsToolAnimation final : public Component, public IToolAnimation {
 public:
  static inline Event<> OnScissorSnip;

  Ref<Animator> _scissorsAnimator;
  Ref<ParticleSystem> _snipParticles;

  void StartAnim() override;
  void EndAnim() override {}
  void OnToolDestroy() override {}

  /// The animation calls this as the blades meet.
  void Snip();

  REFLECT(ScissorsToolAnimation, _scissorsAnimator, _snipParticles, Snip)
};

}  // namespace tresses
