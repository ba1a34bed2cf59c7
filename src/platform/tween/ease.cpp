/*
 * Returns the two ends itself, so that rounding inside a curve cannot shift them, and passes a `t`
 * between them to the glm function of the chosen ease.
 */
#include "platform/tween/ease.hpp"

#include <glm/gtx/easing.hpp>

namespace tresses {

float Eased(EEase ease, float t) {
  // Written as a negation so that NaN, for which every comparison is false, gives 0 here and does
  // not reach a curve.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case EEase::Linear: break;
    case EEase::InSine: return glm::sineEaseIn(t);
    case EEase::OutSine: return glm::sineEaseOut(t);
    case EEase::InOutSine: return glm::sineEaseInOut(t);
    case EEase::InQuad: return glm::quadraticEaseIn(t);
    case EEase::OutQuad: return glm::quadraticEaseOut(t);
    case EEase::InOutQuad: return glm::quadraticEaseInOut(t);
    case EEase::InCubic: return glm::cubicEaseIn(t);
    case EEase::OutCubic: return glm::cubicEaseOut(t);
    case EEase::InOutCubic: return glm::cubicEaseInOut(t);
    case EEase::InCirc: return glm::circularEaseIn(t);
    case EEase::OutCirc: return glm::circularEaseOut(t);
    case EEase::InBack: return glm::backEaseIn(t);
    case EEase::OutBack: return glm::backEaseOut(t);
    case EEase::OutElastic: return glm::elasticEaseOut(t);
    case EEase::OutBounce: return glm::bounceEaseOut(t);
  }
  return t;
}

}  // namespace tresses
