#include "platform/ui/world_label.hpp"

namespace tresses {

REGISTER_TYPE(WorldLabel);

}  // namespace tresses
