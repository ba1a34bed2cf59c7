/*
 * Registers the braiding game and binds its config and services in the container.
 */
#include "flow/gameplay_states/mini_games.hpp"
#include "minigames/styling/braiding/afro/paint_service.hpp"
#include "minigames/styling/braiding/braiding_service.hpp"
#include "minigames/styling/braiding/tool/camera_follow.hpp"
#include "minigames/styling/braiding/tool/tool_move_service.hpp"

namespace tresses {

REGISTER_MINI_GAME(HairBraiding, IHairBraidingService);

void HairBraidingInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  MiniGames::OwnContent(EGameplayState::HairBraiding, config.Path());
  // The services are created at once rather than on first request. The paint service, for one,
  // subscribes to OnBegin in its Construct, and would miss the start of the game if it were made
  // later.
  container.Bind<IHairBraidingService, HairBraidingService>(ECreation::NonLazy);
  container.Bind<IHairBraidingToolMoveService, HairBraidingToolMoveService>(ECreation::NonLazy);
  container.Bind<IHairBraidingPaintService, HairBraidingPaintService>(ECreation::NonLazy);
  container.Bind<IHairBraidingCameraFollow, HairBraidingCameaFollow>(ECreation::NonLazy);
}

}  // namespace tresses
