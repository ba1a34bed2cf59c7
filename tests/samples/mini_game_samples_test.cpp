#include "flow/tools/i_tools_service.hpp"
#include "minigames/path/cutting/progress_colliders.hpp"
#include "minigames/path/extension/config/extension_config.hpp"
#include "minigames/path/extension/i_extension_services.hpp"
#include "minigames/path/ktip/layout/ktip_points.hpp"
#include "minigames/styling/braiding/dissolve/dissolve_views.hpp"
#include "minigames/styling/braiding/i_braiding_services.hpp"
#include "minigames/styling/wig_toolkit/wig_bone_move_handler.hpp"
#include "support/visit_test.hpp"

namespace tresses {
namespace {

constexpr Vec2 kThumb{270, 300};

class MiniGameSamplesTest : public VisitTest {
 protected:
  void Play(std::string_view sample) {
    LaunchGame();
    Instantiate(*LoadAsset<SceneFile>(sample)->objects, nullptr, nullptr);
  }
};

TEST_F(MiniGameSamplesTest, TheStickSteersTheExtensionToolOffAndAlongItsPath) {
  Play("samples/steerable_extension.json");
  RunToState();
  auto& extension = Resolve<IHairExtensionPathService>();
  extension.GameStart();
  SecondsUntil(extension.OnGameStart);
  const auto placed = [] { return Resolve<IHairExtensionStrandSpawner>().spawnedCount(); };
  host->Press(kThumb);
  host->MoveTo(kThumb + Vec2(250, 0));
  SecondsUntil([&] { return placed() == 4; });

  host->MoveTo(kThumb + Vec2(0, 250));
  host->Run(0.5f);
  const int before = placed();
  host->MoveTo(kThumb + Vec2(250, 0));
  host->Run(1);
  EXPECT_EQ(placed(), before);
  EXPECT_LT(Resolve<IToolsService>().CurrentTool()->Owner().Position().x, 0);
}

TEST_F(MiniGameSamplesTest, TheExtensionGameFreesTheBonesOfAWigAndLetsPassWithoutOne) {
  Play("samples/steerable_extension.json");
  const auto construct = [](WigBoneMoveHandler& handler) {
    handler.Construct(Resolve<HairExtensionPathConfig>(), Resolve<IHairExtensionPathSpawner>(),
                      Resolve<IHairExtensionPathService>(), Scenes::Services());
  };
  WigBoneMoveHandler without, with;
  construct(without);
  construct(with);
  SceneObject& wig = Spawn(R"({"position": [0, 1, 0],
    "components": {"WigView": {"hairStrandList": "."}, "WigHairStrandList": {"bones": ["B0", "B0/B1"]}},
    "children": [{"name": "B0", "children": [{"name": "B1", "position": [0, 0.1, 0]}]}]})");
  with.SetWigSpawned(wig.Require<WigView>());

  RunToState();
  EXPECT_EQ(wig.Position(), kZero);
  const SceneObject* parent = Scenes::Find("WigParent");
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Children().size(), 2u);
  without.End();
  with.End();
}

TEST_F(MiniGameSamplesTest, LocksDissolveAsTheBraidingToolTouchesThem) {
  Play("samples/braiding_dissolve.json");
  RunToState();
  host->Run(1);
  const auto& rows = Scenes::FindAll<HairBraidingAfroView>().at(0)->segmentViews;
  const auto opacity = [&](int row) {
    return rows.at(row)->hairStrands[0]->SharedMaterial()->GetFloat("_Opacity");
  };
  Resolve<IHairBraidingToolMoveService>().OnSegmentEnd.Add(&listener,
                                                           [] { ADD_FAILURE() << "none was touched"; });
  EXPECT_EQ(opacity(0), 1);
  host->Press(kThumb);
  SecondsUntil([&] { return opacity(0) == 0; });
  EXPECT_EQ(opacity(1), 1);
}

TEST_F(MiniGameSamplesTest, TheGeneratorsLayMarkersAndDots) {
  Play("samples/generators.json");
  CallOperation(*At("/Layout").Components().back(), "Generate");
  auto& line = At("/Line").Require<HairCuttingColliders>();
  line.SpawnColliders();
  EXPECT_EQ(At("KTip Points").Require<KTipPointList>().pointViews.size(), 11u);
  ASSERT_EQ(line.colliderList.size(), 17u);
  EXPECT_THAT(line.colliderList[8]->Owner().Position(), IsNear(Vec3(0, 1, 0.21f)));
}

}  // namespace
}  // namespace tresses
