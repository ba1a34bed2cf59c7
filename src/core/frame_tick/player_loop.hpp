#pragma once

#include "platform/core/event.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

/// Gives services, which have no steps of their own, a call in every frame and every fixed step.
class IPlayerLoop : public Service {
 public:
  Event<> OnUpdateTick;
  Event<> OnFixedTick;
};

class PlayerLoop final : public IPlayerLoop {
 public:
  void Construct();

  void DispatchUpdateTick() { OnUpdateTick.Raise(); }
  void DispatchFixedTick() { OnFixedTick.Raise(); }
};

struct PlayerLoopInstaller : Installer {
  void InstallBindings(Container& container) override {
    container.Bind<IPlayerLoop, PlayerLoop>(ECreation::NonLazy);
  }

  REFLECT(PlayerLoopInstaller)
};

}  // namespace tresses
