#include "platform/scene/component.hpp"

namespace tresses {

/// Keeps its object level however the tool above it dips and climbs, so that a carried strand hangs down.
class HangsUpright final : public Component {
 public:
  REFLECT(HangsUpright)

 private:
  void OnCreated() override { _rest = Owner().LocalRotation(); }

  void OnLateFrame() override {
    Owner().SetLocalRotation(_rest);
    Owner().SetRotation(LookRotation(Owner().Forward() * Vec3(1, 0, 1)));
  }

  Quat _rest = kNoRotation;
};

REGISTER_TYPE(HangsUpright);

}  // namespace tresses
