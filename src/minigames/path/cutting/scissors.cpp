/*
 * Links the scissors' touches and animation to the rest of the game through static events, which
 * outlive any one tool, so listeners must remove themselves.
 */
#include "minigames/path/cutting/scissors.hpp"

#include "core/timer/timer.hpp"

namespace tresses {
namespace {

const ParameterId kCutTrigger = "Cut";
constexpr float kInertSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(HairCuttingToolTrigger);
REGISTER_TYPE(ScissorsToolAnimation);

void HairCuttingToolTrigger::Check(const Checker& check) const {
  const Collider* collider = Owner().Get<Collider>();
  check.That(collider && collider->isTrigger, "", "its object needs a trigger collider");
}

void HairCuttingToolTrigger::OnCreated() {
  _colliderAttached = Owner().GetInChildren<Collider>();
  // The cutting service learns its collider total after the same half second; a touch before then
  // would raise no share.
  _colliderAttached->SetEnabled(false);
  Timer::Delay(kInertSeconds, *this, [this] { _colliderAttached->SetEnabled(true); });
}

// Only starts the animation; sound and particles wait for it to call Snip.
void ScissorsToolAnimation::StartAnim() { _scissorsAnimator->SetTrigger(kCutTrigger); }

void ScissorsToolAnimation::Snip() {
  _snipParticles->Play();
  OnScissorSnip.Raise();
}

}  // namespace tresses
