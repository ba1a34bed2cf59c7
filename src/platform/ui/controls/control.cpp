/*
 * A control is interactable unless its own flag, or an enabled canvas group on it or an ancestor,
 * says no.
 */
#include "platform/ui/controls/control.hpp"

namespace tresses {

REGISTER_TYPE(PointerTrigger);

bool Control::IsInteractable() const {
  for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

}  // namespace tresses
