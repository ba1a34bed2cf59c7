#pragma once

#include "core/frame_tick/player_loop.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "minigames/path/extension/config/extension_config.hpp"
#include "minigames/path/extension/i_extension_services.hpp"
#include "platform/core/math.hpp"

namespace tresses {

/// Lets the stick move the tool over the free path, which must be spawned before the placing. It is not
/// bound.
class HairExtensionToolMoveService final : public IHairExtensionToolMoveService {
 public:
  void Construct(HairExtensionPathConfig& config, IHairExtensionPathService& pathService,
                 IPlayerControlService& playerControlService, IToolsService& toolsService,
                 IPlayerLoop& playerLoop);

 private:
  void Begin();
  void Move(Vec3 stick);
  void End();

  const HairExtensionPathConfig* _config = nullptr;
  IHairExtensionPathService* _pathService = nullptr;
  IPlayerControlService* _playerControlService = nullptr;
  IToolsService* _toolsService = nullptr;
  IPlayerLoop* _playerLoop = nullptr;
};

}  // namespace tresses
