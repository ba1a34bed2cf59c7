/*
 * Binds the config asset and one implementation for each interface of the strand-placing game, so
 * that the services can reach each other through `Construct`.
 */
#include "minigames/path/extension/extension_installer.hpp"

#include "flow/gameplay_states/mini_games.hpp"
#include "minigames/path/extension/camera/camera_handlers.hpp"
#include "minigames/path/extension/extension_path_service.hpp"
#include "minigames/path/extension/paths/path_spawner.hpp"
#include "minigames/path/extension/paths/spawn_points.hpp"
#include "minigames/path/extension/placing/hold_move_service.hpp"
#include "minigames/path/extension/placing/strand_spawners.hpp"

namespace tresses {

REGISTER_MINI_GAME(HairExtensionPath, IHairExtensionPathService);

void HairExtensionPathInstaller::InstallBindings(Container& container) {
  // The services share this one object and also write to it: the chosen strand list and the path's
  // camera config are handed on through it.
  container.BindInstance(*config);
  MiniGames::OwnContent(EGameplayState::HairExtensionPath, config.Path());
  container.Bind<IHairExtensionPathService, HairExtensionPathService>(ECreation::NonLazy);
  // Its `Construct` subscribes to OnGameStart, so the spawner has to exist before the first
  // placing starts.
  container.Bind<IHairExtensionPathSpawner, HairExtensionPathSpawner>(ECreation::NonLazy);
  container.Bind<IHairExtensionPathHoldMoveService, HairExtensionPathHoldMoveService>(ECreation::NonLazy);
  container.Bind<IHairExtensionStrandSpawner, HairExtensionStrandSpawnerHold>(ECreation::NonLazy);
  container.Bind<IHairExtensionSpawnPointService, HairExtensionSpawnPointService>(ECreation::NonLazy);
  container.Bind<IHairExtensionCameraHandler, HairExtensionCameraHandler>(ECreation::NonLazy);
}

}  // namespace tresses
