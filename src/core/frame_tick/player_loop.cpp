/*
 * Connects the scene to the service: constructing the service creates an object whose component
 * raises the two tick events from its own frame and fixed steps.
 */
#include "core/frame_tick/player_loop.hpp"

#include "platform/scene/component.hpp"

namespace tresses {
namespace {

class PlayerLoopController final : public Component {
 public:
  Ref<PlayerLoop> playerLoop;

  void Initialize(PlayerLoop& service) { playerLoop = service; }

 private:
  void OnFrame() override { playerLoop->OnUpdateTick.Raise(); }
  void OnFixedStep() override { playerLoop->OnFixedTick.Raise(); }
};

}  // namespace

void PlayerLoop::Construct() { CreateObject("PlayerLoop").Add<PlayerLoopController>().Initialize(*this); }

}  // namespace tresses
