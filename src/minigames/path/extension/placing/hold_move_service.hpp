/*
 * Declares the service that turns holding a finger down into progress along the path. Begin and
 * End follow the path service's game events, and Move runs on drag events between them. Other code
 * sees only the progress.
 */
#pragma once

#include <optional>

#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "minigames/path/extension/config/extension_config.hpp"
#include "minigames/path/extension/i_extension_services.hpp"
#include "platform/spline/catmull_rom.hpp"

namespace tresses {

/// Glides the tool along the path for as long as a finger is down, wherever that is and however it moves.
class HairExtensionPathHoldMoveService final : public IHairExtensionPathHoldMoveService {
 public:
  void Construct(HairExtensionPathConfig& config, IHairExtensionPathService& pathService,
                 IHairExtensionPathSpawner& pathSpawner, IPlayerControlService& playerControlService,
                 IToolsService& toolsService, IGameplayStatesService& gameplayStatesService);

  // Can exceed 1, because moves during the short rest at the end still add to it.
  float CurrentMoveValue() const override { return _currentMoveValue; }

 private:
  void Begin();
  void Move();
  void End();
  std::vector<Vec3> ControlPoints() const;

  const HairExtensionPathConfig* _config = nullptr;
  IHairExtensionPathService* _pathService = nullptr;
  IHairExtensionPathSpawner* _pathSpawner = nullptr;
  IPlayerControlService* _playerControlService = nullptr;
  IToolsService* _toolsService = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
  // Empty until the first Begin, which replaces it for each game; Move uses it unchecked and so
  // must not be subscribed earlier.
  std::optional<CatmullRomSpline> _spline;
  // The share of the path covered so far, set back to 0 by Begin.
  float _currentMoveValue = 0;
};

}  // namespace tresses
