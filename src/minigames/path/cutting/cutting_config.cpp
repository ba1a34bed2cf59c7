/*
 * Registers the cutting game and its content types, checks the stages that use it and binds its
 * services. InstallBindings binds the config and then calls one method for each group of services;
 * those for the camera and the collisions are defined beside the services they bind, which keeps
 * these classes private to their own files.
 */
#include "minigames/path/cutting/cutting_config.hpp"

#include "flow/gameplay_states/mini_games.hpp"
#include "hair/model/hair_base_view.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"
#include "minigames/shared/has_state.hpp"

namespace tresses {

/// Content may describe strips of hair with these two. The game does not read them.
class HairCuttingStripView final : public Component {
 public:
  Ref<SceneObject> transformCached;

  void Reset() { transformCached = Owner(); }

  REFLECT(HairCuttingStripView, transformCached, Reset)
};

struct HairCuttingStripConfig : Config {
  std::string id;
  Template<HairCuttingStripView> prefab;

  REFLECT(HairCuttingStripConfig, id, prefab)
};

REGISTER_TYPE(HairCuttingStripView);
REGISTER_TYPE(HairCuttingStripConfig);
REGISTER_TYPE(HairCuttingPathViewList);
REGISTER_TYPE(HairCuttingConfig);
REGISTER_MINI_GAME(HairCutting, IHairCuttingService);

void HairCuttingConfig::CheckStage(const StageConfig& stage, const Checker& check) const {
  // Stages without the cutting state pass unchecked, so their lifted hair may lack cutting meshes,
  // and hairLifted is not touched for them.
  if (!HasState(stage, EGameplayState::HairCutting)) return;
  check.That(!stage.hairLifted->prefab->hairCuttingMeshes.empty(), "hairLifted",
             "the scissors need a style that they can cut");
}

void HairCuttingInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  MiniGames::OwnContent(EGameplayState::HairCutting, config.Path());
  BindGame(container);
  BindCamera(container);
  BindToolMover(container);
  BindCollisions(container);
}

}  // namespace tresses
