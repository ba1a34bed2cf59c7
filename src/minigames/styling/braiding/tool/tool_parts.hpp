#pragma once

#include <vector>

#include "flow/tools/tool_view.hpp"
#include "platform/animation/animator.hpp"
#include "platform/editing/editable.hpp"

namespace tresses {

/// The ball round the tool within which an afro melts.
class Afro_Brush final : public Component, public IEditable {
 public:
  float radius = 0;  ///< metres

  void OnDraw() const override { DebugDraw::WireSphere(Owner().Position(), radius, DebugDraw::kRed); }

  REFLECT(Afro_Brush, radius)
};

/// The braiding tool moves alike whether it is held or not.
class HairBraidingToolAnimation final : public Component, public IToolAnimation {
 public:
  std::vector<Ref<Animator>> anims;

  void StartAnim() override {}
  void EndAnim() override {}
  void OnToolDestroy() override {}
  void AnimatorState(bool enabled);

  REFLECT(HairBraidingToolAnimation, anims)
};

/// Reports what enters the trigger on its object.
class HairBraidingToolTrigger final : public Component {
 public:
  static inline Event<Collider&> OnToolContact;

  REFLECT(HairBraidingToolTrigger)

 private:
  void OnTriggerEnter(Collider& other) override { OnToolContact.Raise(other); }
};

}  // namespace tresses
