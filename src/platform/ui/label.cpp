#include "platform/ui/label.hpp"

namespace tresses {

REGISTER_TYPE(Label);

}  // namespace tresses
