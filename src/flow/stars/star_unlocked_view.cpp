#include "flow/stars/star_unlocked_view.hpp"

#include "platform/tween/tween.hpp"

namespace tresses {
namespace {

constexpr float kPopSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(StarUnlockedView);

void StarUnlockedView::Hide() {
  Tweens::CancelAll(*activeStarTransform);
  activeStarTransform->SetLocalScale(kZero);
}

void StarUnlockedView::PopIn(float delay) {
  TweenScale(*activeStarTransform, kOne, kPopSeconds)
      .Delay(delay)
      .Ease(EEase::OutBounce)
      .OnStart([animator = animator] { animator->SetTrigger("Sparkle"); });
}

}  // namespace tresses
