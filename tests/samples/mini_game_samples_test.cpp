/*
 * Plays a sample scene in the launched game with two move handlers, one given a wig and one not,
 * and checks what became of the wig once the game has run on. Both handlers take the same resolved
 * services, and both must end without trouble.
 */
#include "minigames/path/extension/config/extension_config.hpp"
#include "minigames/path/extension/i_extension_services.hpp"
#include "minigames/styling/wig_toolkit/wig_bone_move_handler.hpp"
#include "support/visit_test.hpp"

namespace tresses {
namespace {

class MiniGameSamplesTest : public VisitTest {
 protected:
  void Play(std::string_view sample) {
    LaunchGame();
    Instantiate(*LoadAsset<SceneFile>(sample)->objects, nullptr, nullptr);
  }
};

TEST_F(MiniGameSamplesTest, TheExtensionGameFreesTheBonesOfAWigAndLetsPassWithoutOne) {
  Play("samples/steerable_extension.json");
  const auto construct = [](WigBoneMoveHandler& handler) {
    handler.Construct(Resolve<HairExtensionPathConfig>(), Resolve<IHairExtensionPathSpawner>(),
                      Resolve<IHairExtensionPathService>(), Scenes::Services());
  };
  // Only the second is given a wig below; the first covers a visit without one.
  WigBoneMoveHandler without, with;
  construct(without);
  construct(with);
  SceneObject& wig = Spawn(R"({"position": [0, 1, 0],
    "components": {"WigView": {"hairStrandList": "."}, "WigHairStrandList": {"bones": ["B0", "B0/B1"]}},
    "children": [{"name": "B0", "children": [{"name": "B1", "position": [0, 0.1, 0]}]}]})");
  with.SetWigSpawned(wig.Require<WigView>());

  RunToState();
  // The wig was spawned at a height of 1, so it has been moved to the origin.
  EXPECT_EQ(wig.Position(), kZero);
  const SceneObject* parent = Scenes::Find("WigParent");
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Children().size(), 2u);
  without.End();
  with.End();
}

}  // namespace
}  // namespace tresses
