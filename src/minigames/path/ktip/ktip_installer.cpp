/*
 * Binds the K-tip config and both services, and ties the config's path to the `KTipExtension`
 * state. The services are created eagerly, which lets the game service hear `OnHairSpawned` before
 * anything requests it.
 */
#include "minigames/path/ktip/ktip_installer.hpp"

#include "flow/gameplay_states/mini_games.hpp"
#include "minigames/path/ktip/ktip_service.hpp"
#include "minigames/path/ktip/ktip_spawn_service.hpp"

namespace tresses {

REGISTER_MINI_GAME(KTipExtension, IKTipExtensionService);

void KTipExtensionInstaller::InstallBindings(Container& container) {
  container.BindInstance(*_config);
  MiniGames::OwnContent(EGameplayState::KTipExtension, _config.Path());
  container.Bind<IKTipExtensionService, KTipExtensionService>(ECreation::NonLazy);
  container.Bind<IKtipSpawnService, KtipSpawnService>(ECreation::NonLazy);
}

}  // namespace tresses
