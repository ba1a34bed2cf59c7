/*
 * Declares the service that other code listens to for gestures, its implementation and its
 * installer. Listeners subscribe to the events of the modules, which the service owns and hands
 * out by reference. Only the service can tick them, since `Tick` is private and the service is
 * their friend.
 */
#pragma once

#include "core/frame_tick/player_loop.hpp"
#include "flow/player_control/player_control_modules.hpp"

namespace tresses {

/// The touch and the hardware keys, as gestures. Within a frame keys come first, then the joystick, then the
/// drag.
class IPlayerControlService : public Service {
 public:
  Event<EKey> OnPhysicalButtonPressed;

  virtual PlayerControlDragModule& DragModule() = 0;
  virtual PlayerControlJoystickModule& JoystickModule() = 0;
  virtual bool PlayerControlsEnabled() const = 0;
};

class PlayerControlService final : public IPlayerControlService {
 public:
  void Construct(PlayerControlConfig& config, IPlayerLoop& playerLoop);

  PlayerControlDragModule& DragModule() override { return _dragModule; }
  PlayerControlJoystickModule& JoystickModule() override { return _joystickModule; }
  bool PlayerControlsEnabled() const override { return _playerControlsEnabled; }

 private:
  void CheckInput();

  const PlayerControlConfig* _config = nullptr;
  PlayerControlDragModule _dragModule;
  PlayerControlJoystickModule _joystickModule;
  // While false, `CheckInput` returns at once, so neither keys nor gestures are reported.
  bool _playerControlsEnabled = false;
};

struct PlayerControlInstaller : Installer {
  Asset<PlayerControlConfig> config;

  void InstallBindings(Container& container) override {
    container.BindInstance(*config);
    // Bound as non-lazy, since the service works from the tick it subscribes to in `Construct`.
    container.Bind<IPlayerControlService, PlayerControlService>(ECreation::NonLazy);
  }

  REFLECT(PlayerControlInstaller, config)
};

}  // namespace tresses
