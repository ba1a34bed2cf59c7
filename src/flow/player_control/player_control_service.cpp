/*
 * Reads the input once per update tick and passes it on: pressed keys are raised directly, while
 * the touch goes to whichever of the two modules the config switches on.
 */
#include "flow/player_control/player_control_service.hpp"

namespace tresses {

REGISTER_TYPE(PlayerControlConfig);

void PlayerControlService::Construct(PlayerControlConfig& config, IPlayerLoop& playerLoop) {
  _config = &config;
  _playerControlsEnabled = true;
  playerLoop.OnUpdateTick.Add(this, &PlayerControlService::CheckInput);
}

void PlayerControlService::CheckInput() {
  if (!_playerControlsEnabled) return;
  for (const EKey key : _config->handledPhysicalButtons) {
    if (Input::KeyPressed(key)) OnPhysicalButtonPressed.Raise(key);
  }
  if (_config->useJoystick) _joystickModule.Tick(*_config);
  if (_config->useDrag) _dragModule.Tick(*_config);
}

}  // namespace tresses
