/*
 * Pops a star in with a bouncing scale tween, or hides it at once.
 */
#include "flow/stars/star_unlocked_view.hpp"

#include "platform/tween/tween.hpp"

namespace tresses {
namespace {

constexpr float kPopSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(StarUnlockedView);

void StarUnlockedView::Hide() {
  // A pop still running or delayed would scale the star up again after it was hidden.
  Tweens::CancelAll(*_activeStarTransform);
  _activeStarTransform->SetLocalScale(kZero);
}

void StarUnlockedView::PopIn(float delay) {
  TweenScale(*_activeStarTransform, kOne, kPopSeconds)
      .Delay(delay)
      .Ease(EEase::OutBounce)
      .OnStart([animator = _animatorCached] { animator->SetTrigger("Sparkle"); });
}

}  // namespace tresses
