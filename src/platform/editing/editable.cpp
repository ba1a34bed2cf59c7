/*
 * Passes the question on to the world that `World::Get` returns.
 */
#include "platform/editing/editable.hpp"

#include "platform/scene/world.hpp"

namespace tresses {

bool IsEditing() { return World::Get().IsEditing(); }

}  // namespace tresses
