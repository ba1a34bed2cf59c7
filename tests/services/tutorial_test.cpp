/*
 * Checks when tutorial steps appear, whether they halt game time, and how they behave when the
 * tutorial is ended or its stage restarted. Most of it runs on a patched config with short delays;
 * the last test reads the loaded tutorial and compares it with the list of stages.
 */
#include "services/tutorial/i_tutorial_service.hpp"
#include "services/tutorial/tutorial_config.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

class TutorialTest : public ScreensTest {
 protected:
  // Two steps belong to stage 0, one as a window and one as a pop-up that lets time run on. The
  // third belongs to stage 5 and must not show up here.
  TutorialTest() {
    Patch("configs/tutorial.json", R"({"states": [
        {"stageId": 0, "startDelay": 1, "showWindow": true, "windowBody": "One", "windowImage": "pictures/ui/gift.png"},
        {"stageId": 0, "startDelay": 3, "showPopUp": true, "popUpText": "Two", "pauseGame": false},
        {"stageId": 5, "startDelay": 3, "showPopUp": true}]})");
  }

  float SecondsUntilOpen(std::string_view windowId) {
    return SecondsUntil([&] { return IsOpen(windowId); });
  }
};

TEST_F(TutorialTest, StepsFollowEachOtherInGameTimeWhichMayStandStillForThem) {
  LaunchVisit();
  EXPECT_THAT(SecondsUntilOpen("Tutorial"), TakesSeconds(1));
  EXPECT_EQ(TextOf("Tutorial/Dialog/Body"), "One");
  const double shownAt = Time::Now();
  host->Run(5);
  EXPECT_EQ(Time::Now(), shownAt);

  Tap("Tutorial/Dialog/Finish");
  // Delays count from the start of the stage, not from the previous step. Time stood still at 1
  // while the window was open, so 3 - 1 = 2 seconds remain.
  EXPECT_THAT(SecondsUntilOpen("TutorialPopUp"), TakesSeconds(2));
  EXPECT_EQ(Time::Scale(), 1);
  host->PressKey(EKey::Escape);
  Resolve<ITutorialService>().EndTutorial();
  host->Run(5);
  EXPECT_FALSE(IsOpen("Tutorial") || IsOpen("TutorialPopUp") || IsOpen("Quit"));
}

TEST_F(TutorialTest, AStartShowsTheStepsAgainAndLeavesNoneBehind) {
  LaunchVisit();
  Resolve<ITutorialService>().EndTutorial();
  SecondsUntilOpen("TutorialPopUp");
  Stages().RestartPreviousStage();
  EXPECT_THAT(SecondsUntilOpen("Tutorial"), TakesSeconds(1));
  // The pop-up was open when the stage restarted, so the restart itself has to close it.
  EXPECT_FALSE(IsOpen("TutorialPopUp"));
}

using ShippedTutorialTest = GameTest;

TEST_F(ShippedTutorialTest, AStepNamedAfterAGameComesWithThatGamesFirstStage) {
  Patch("configs/tutorial.json", "{}");
  StartEngine();
  const auto& stages = LoadAsset<StagesSet>("configs/stages.json")->stages;
  const auto& steps = LoadAsset<TutorialConfig>("configs/tutorial.json")->states;
  ASSERT_FALSE(steps.empty());
  for (const Asset<TutorialStateConfig>& step : steps) {
    const std::optional<EGameplayState> game = ParseEnum<EGameplayState>(step->id);
    // Step ids that name no gameplay state are free to use any stage.
    if (!game) continue;
    const auto first = std::find_if(stages.begin(), stages.end(), [&](const Asset<StageConfig>& stage) {
      return std::count(stage->states.begin(), stage->states.end(), *game) > 0;
    });
    // Stages are counted from 0, so a game that first occurs in the third stage needs a step with
    // stageId 2.
    EXPECT_EQ(step->stageId, first - stages.begin()) << "the stageId of " << step.Path();
  }
}

}  // namespace
}  // namespace tresses
