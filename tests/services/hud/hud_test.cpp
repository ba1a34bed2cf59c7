/*
 * Drives the screens around a stage and checks which windows, labels and buttons the player sees.
 * Saves, features and stage patches are set before the launch, since the game starts from them.
 * After that the tests tap, press keys, run time or raise stage events, and read the windows back
 * by id. Extra elements are spawned under the canvas where a component needs a setting of its own.
 */
#include "platform/host/application.hpp"
#include "platform/ui/canvas_image.hpp"
#include "services/translation/translation_service.hpp"
#include "services/windows/window.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

class HudTest : public ScreensTest {
 protected:
  // The names come in the order of this list, not in the order of opening. Windows outside the
  // list, such as Cut or Quit, do not show up in the result.
  static std::string OpenWindows() {
    std::string open;
    for (const char* id : {"MainMenu", "Gameplay", "StageFinished", "StageFailed", "Comparison", "Cash"}) {
      if (IsOpen(id)) open += fmt::format("{}{}", open.empty() ? "" : " ", id);
    }
    return open;
  }

  // `components` is the inside of a JSON object, without its outer braces, because it is joined to
  // the Rect given here.
  SceneObject& SpawnElement(std::string_view components) {
    return Spawn(fmt::format(R"({{"components": {{"Rect": {{}}, {}}}}})", components), &At("Canvas"));
  }
};

TEST_F(HudTest, WindowsFollowTheStageThroughAFailureAndASuccess) {
  SetFeatures({2});
  SaveStageId(1);
  PatchStage(1, R"({"states": ["HairCutting"]})");
  LaunchVisit();
  const auto& stateWindow =
      SpawnElement(
          R"("CanvasGroup": {}, "Window": {"id": "Cut"}, "GameplayStateWindow": {"state": "HairCutting"})")
          .Require<Window>();
  EXPECT_EQ(OpenWindows(), "MainMenu Cash");
  Tap(kStart);
  EXPECT_EQ(OpenWindows(), "Gameplay");
  RunToState();
  EXPECT_TRUE(stateWindow.IsOpened());

  // The state's own window closes at once, while the result windows come only after a delay, which
  // the ten seconds below cover.
  States().FailCurrentState();
  EXPECT_FALSE(stateWindow.IsOpened());
  host->Run(10);
  EXPECT_EQ(OpenWindows(), "StageFinished StageFailed");
  EXPECT_EQ(TextOf("StageFinished/Banner/Label"), "Level failed");
  Tap("StageFailed/TryAgain");
  EXPECT_EQ(OpenWindows(), "Gameplay");

  PlayToResult(3);
  EXPECT_EQ(OpenWindows(), "StageFinished Comparison Cash");
  EXPECT_EQ(TextOf("StageFinished/Banner/Label"), "Level complete!");
  Tap(kContinue);
  EXPECT_EQ(OpenWindows(), "StageFinished");
  // The window stays open after Continue but its banner is hidden. The next finished stage has to
  // bring the banner back, which the end of the test checks.
  EXPECT_FALSE(Shown("StageFinished/Banner").IsActive());

  Tap(kStart);
  FinishStage();
  EXPECT_TRUE(Shown("StageFinished/Banner").IsActive());
}

// The counterpart of the end of the test above: after Continue the player is back in the main menu
// with the gold, and StageFinished is closed.
TEST_F(HudTest, TheGoldStaysInTheMainMenuWhenNoFeatureIsLeftToUnlock) {
  SetFeatures({1});
  SaveStageId(2);
  LaunchVisit();
  Tap(kStart);
  PlayToResult(3);
  Tap(kContinue);
  host->Run(1);
  EXPECT_EQ(Stages().CurrentStageId(), 3);
  EXPECT_EQ(OpenWindows(), "MainMenu Cash");
}

TEST_F(HudTest, ATapHurriesTheStartButtonOnlyInTheLastTwoSeconds) {
  SaveStageId(1);
  LaunchVisit();
  host->Run(1.5f);
  // This tap comes too early to hurry the button, which is still at scale 0 after 1.5 more
  // seconds. It also lands where the hidden button is and must not start the stage.
  host->Tap(ScreenBoundsOf(Shown(kStart)).Center());
  host->Run(1.5f);
  EXPECT_EQ(ScaleOf(kStart), 0);
  EXPECT_TRUE(IsOpen("MainMenu"));
  // Three seconds in, a tap beside no particular element is enough to bring the button up.
  host->Tap({270, 480});
  host->Run(0.5f);
  EXPECT_GT(ScaleOf(kStart), 0.8f);
}

TEST_F(HudTest, SomeElementsWaitForTheirStage) {
  Patch("configs/idle.json", R"({"showBeforeStageIds": [], "showMapButtonAfterStageId": 3})");
  SaveStageId(3);
  LaunchVisit();
  const SceneObject& element = SpawnElement(R"("HideUIElementUntilStage": {"showOnLevel": 4})");
  EXPECT_FALSE(Shown("MainMenu/Map").IsActive());
  EXPECT_EQ(element.LocalScale(), kZero);
  // The map needs a stage id above 3 and the element one of at least 4, so this single step shows
  // both. They appear without a new launch, the map by becoming active and the element by its
  // scale.
  Stages().SkipCurrentStage();
  EXPECT_TRUE(Shown("MainMenu/Map").IsActive());
  EXPECT_EQ(element.LocalScale(), kOne);
}

TEST_F(HudTest, StageLabelsCountFromOneInThePlayersLanguage) {
  SaveStageId(1);
  LaunchVisit();
  // Stage id 1 is shown as level 2. This label has no translation key and keeps its English text
  // when the language changes; the next-stage label keeps its own text until a stage starts.
  const auto& unkeyed = SpawnElement(R"("Label": {}, "CurrentStageLabel": {})").Require<Label>();
  const auto& next = SpawnElement(R"("Label": {"text": "?"}, "NextStageLabel": {})").Require<Label>();
  Resolve<ITranslationService>().ChangeLanguageToNext();
  EXPECT_EQ(TextOf("MainMenu/Level"), "Niveau 2");
  EXPECT_EQ(unkeyed.text, "Level 2");
  EXPECT_EQ(next.text, "?");
  Tap(kStart);
  EXPECT_EQ(next.text, "3");
}

TEST_F(HudTest, TheProgressBarEasesUpAndSnapsBack) {
  LaunchVisit();
  SceneObject& bar = SpawnElement(R"("CanvasImage": {}, "NextStageLabelBackground": {},
      "StageProgressBar": {"minWidth": 100, "maxWidth": 300})");
  // The width runs from 100 to 300, so a progress of 0.5 gives 100 + 0.5 * 200 = 200. A progress
  // of 1.5 is held at 300.
  for (const auto& [progress, width] : {std::pair{0.5f, 200.0f}, {1.5f, 300.0f}}) {
    Stages().OnStageProgressChanged.Raise(progress);
    host->Run(2);
    EXPECT_NEAR(bar.Require<Rect>().Size().x, width, 0.1f);
    EXPECT_EQ(bar.Require<CanvasImage>().IsEnabled(), progress >= 1);
  }
  Stages().OnStageProgressChanged.Raise(0);
  // Read without running the host: progress 0 takes effect at once and gives a width of 0, not
  // `minWidth`.
  EXPECT_EQ(bar.Require<Rect>().Size().x, 0);
}

TEST_F(HudTest, TheBackKeyAsksBeforeQuitting) {
  LaunchVisit();
  host->PressKey(EKey::Escape);
  Tap("Quit/Dialog/No");
  EXPECT_FALSE(IsOpen("Quit"));
  // The key works as a switch: it opens the dialog, closes it again and opens it once more, and
  // none of this quits the game.
  for (const bool open : {true, false, true}) {
    host->PressKey(EKey::Escape);
    EXPECT_EQ(IsOpen("Quit"), open);
  }
  EXPECT_FALSE(Application::IsQuitting());
  Tap("Quit/Dialog/Yes");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(HudTest, AnOpenPopUpKeepsTheBackKeyFromTheQuitDialog) {
  LaunchVisit();
  SceneObject& dialog = Spawn(R"({"template": "templates/windows/quit.json",
      "components": {"QuitGameWindow": {"blockingPopUps": ["PopUp"]}},
      "children": [{"name": "PopUp", "template": "templates/ui/window.json",
                    "components": {"Window": {"id": "PopUp", "openOnStart": true}}}]})",
                              &At("Canvas"));
  host->PressKey(EKey::Escape);
  // Asked of this dialog itself and not by id, because the launched game has a Quit window of its
  // own.
  EXPECT_FALSE(dialog.Require<Window>().IsOpened());
}

}  // namespace
}  // namespace tresses
