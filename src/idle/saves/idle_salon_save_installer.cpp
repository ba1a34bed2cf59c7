#include "platform/scene/component.hpp"

namespace tresses {

/// Does nothing: the idle salon's own installer binds its save.
class IdleSalonSaveInstaller final : public Component {
 public:
  REFLECT(IdleSalonSaveInstaller)
};

REGISTER_TYPE(IdleSalonSaveInstaller);

}  // namespace tresses
