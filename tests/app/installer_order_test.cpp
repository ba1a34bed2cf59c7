/*
 * Plays a whole visit and an interlude with the game's installers run last to first, to show that
 * neither depends on the order in which services are built. Both fixtures patch the game's
 * configuration to name the reversed installer as its type.
 */
#include "app/game_installer.hpp"
#include "idle/idle_test.hpp"
#include "minigames/path/extension/extension_test.hpp"
#include "platform/ui/layout/rect.hpp"
#include "platform/ui/ui.hpp"

namespace tresses {

/// The game's installers, the last first, so that services are built in another order and subscribe in it.
struct ReversedGameInstaller : GameInstaller {
  void InstallBindings(Container& container) override {
    std::vector<Installer*> features;
    // Takes the address of each field in place, so the installers keep the configuration that was
    // read into them.
    ForEachField<GameInstaller>([&](auto feature) { features.push_back(&(this->*feature.pointer)); });
    for (auto feature = features.rbegin(); feature != features.rend(); ++feature)
      (*feature)->InstallBindings(container);
  }

  REFLECT_DERIVED(ReversedGameInstaller, GameInstaller)
};
REGISTER_TYPE(ReversedGameInstaller);

namespace {

constexpr std::string_view kReversed = R"({"$type": "ReversedGameInstaller"})";

class ReversedVisitTest : public ExtensionTest {
 protected:
  ReversedVisitTest() { Patch("configs/game.json", kReversed); }
};

TEST_F(ReversedVisitTest, AWholeVisitPlaysAsInTheListsOrder) {
  RunToPlacing();
  ASSERT_TRUE(Tool() && Points() > 0) << "the path is there before the tool and the camera look for it";
  bool allDone = false;
  States().OnAllStatesFinished.Add(&listener, [&] { allDone = true; });
  Place(Points());
  SecondsUntil([&] { return allDone; });
  // The flag is set in the middle of a frame; one more step lets the rest react before the
  // camera's state is read.
  host->Step();
  EXPECT_EQ(Cameras().CurrentState()->stateId, "HairReveal") << "the tying's view of the hair let down stays";

  SecondsUntil(Stages().OnStageFinished);
  EXPECT_EQ(Stars(), 3);
  // On through the result and whatever unlocks, until the next customer is there.
  const auto reachable = [](std::string_view path) {
    // A control counts as reachable when a hit test at its centre finds that very object. One that
    // is absent, inactive or covered gives null.
    const SceneObject* control = Scenes::Find(fmt::format("Canvas/{}", path));
    return control && control->IsActive() && Ui::At(ScreenBoundsOf(*control).Center()) == control ? control
                                                                                                  : nullptr;
  };
  // This condition also acts: whenever it is evaluated, it taps the buttons within reach. It holds
  // once stage 1 is current and a customer is there.
  SecondsUntil([&] {
    for (const std::string_view path : {"Comparison/Choices/Continue/Button", "FeatureUnlock/Claim/Button"}) {
      if (const SceneObject* control = reachable(path)) host->Tap(ScreenBoundsOf(*control).Center());
    }
    return Stages().CurrentStageId() == 1 && Customers().CurrentCustomer();
  });
}

class ReversedInterludeTest : public IdleTest {
 protected:
  ReversedInterludeTest() { Patch("configs/game.json", kReversed); }
};

TEST_F(ReversedInterludeTest, AnInterludePlaysAsInTheListsOrder) {
  Enter(1, 100);
  PlayToTheEnd(1);
  EXPECT_EQ(Upgrades().GetSalonProgress("Paris").x, 1);
  SecondsUntil([] { return Scenes::IsLoaded("Studio") && Stages().CurrentStage(); });
  EXPECT_EQ(Stages().CurrentStageId(), 1);
}

}  // namespace
}  // namespace tresses
