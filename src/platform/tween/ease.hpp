#pragma once

#include "platform/content/reflect.hpp"

namespace tresses {

REFLECTED_ENUM(EEase, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
               InOutCubic, InCirc, OutCirc, InBack, OutBack, OutElastic, OutBounce)

/// Maps 0 to 0 and 1 to 1 exactly; some eases overshoot in between. `t` is clamped.
float Eased(EEase ease, float t);

}  // namespace tresses
