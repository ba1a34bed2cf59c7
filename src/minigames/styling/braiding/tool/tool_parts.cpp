/*
 * Registers the parts of the braiding tool, and switches all of its animators on or off together.
 */
#include "minigames/styling/braiding/tool/tool_parts.hpp"

namespace tresses {

REGISTER_TYPE(Afro_Brush);
REGISTER_TYPE(HairBraidingToolAnimation);
REGISTER_TYPE(HairBraidingToolTrigger);

void HairBraidingToolAnimation::AnimatorState(bool enabled) {
  for (const Ref<Animator>& animator : anims) animator->SetEnabled(enabled);
}

}  // namespace tresses
