#include "minigames/path/cutting/cutting_config.hpp"

#include "flow/gameplay_states/mini_games.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"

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

void HairCuttingInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  BindGame(container);
  BindCamera(container);
  BindToolMover(container);
  BindCollisions(container);
}

}  // namespace tresses
