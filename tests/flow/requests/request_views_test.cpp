/*
 * Checks the two views of a customer's request: the typed bubble in the main menu and the prompt
 * during play. Each test writes its own request file, launches a visit with it and reads scales,
 * alpha and label from the screen.
 */
#include "flow/requests/i_customer_requests_service.hpp"
#include "platform/ui/canvas_image.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

class RequestViewsTest : public ScreensTest {
 protected:
  static int Typed() { return Shown("MainMenu/Request/Text").Require<Label>().visibleCharacters; }
  static float PromptAlpha() { return Shown("Gameplay/Prompt").Require<CanvasGroup>().alpha; }

  /// `request` takes the place of the stage's own.
  void LaunchWith(std::string_view request, std::string_view states = R"(["HairCutting"])") {
    // The request is tied to stage 1, which is then saved as the current one, so all of this has
    // to precede the launch.
    content.Write("configs/requests/test.json", request);
    PatchStage(1,
               fmt::format(R"({{"customerRequest": "configs/requests/test.json", "states": {}}})", states));
    SaveStageId(1);
    LaunchVisit();
  }
};

TEST_F(RequestViewsTest, TheBubbleTypesAfterItsDelayAndOnlyThenCanBeHurried) {
  Patch("configs/requests.json", R"({"showDelay": 2, "textFillSpeed": 10})");
  LaunchWith(R"({"$type": "CustomerRequestConfig", "dialogue": "Thirty characters, to the dot."})");
  host->Run(1.5f);
  // Falls into the delay of 2 s, so it must neither open the bubble nor speed up the text later.
  host->Tap({270, 480});
  EXPECT_EQ(ScaleOf("MainMenu/Request"), 0);
  host->Run(1.5f);
  // Three seconds have passed, one of them typing at ten characters a second.
  EXPECT_NEAR(Typed(), 10, 1);
  EXPECT_NEAR(ScaleOf("MainMenu/Request"), 1, 0.01f);
  host->Tap({270, 480});
  // At normal speed this time would add one or two characters, so a full 30 shows that the tap
  // finished the text.
  host->Run(0.15f);
  EXPECT_EQ(Typed(), 30);

  Stages().FinishStageSuccess(0);
  host->Step();
  EXPECT_EQ(ScaleOf("MainMenu/Request"), 0);
}

TEST_F(RequestViewsTest, ARequestOnThePhoneHasNoBubble) {
  LaunchWith(
      R"({"$type": "CustomerRequestConfig", "dialogue": "Look!", "phoneSprite": "pictures/ui/gift.png"})");
  host->Run(6);
  EXPECT_EQ(ScaleOf("MainMenu/Request"), 0);
}

TEST_F(RequestViewsTest, ThePromptShowsInItsStateAndTicksTheLatestVerdict) {
  LaunchWith(R"({"$type": "CustomerRequestConfig", "dialogue": "Blue!", "promptState": "HairColoring",
      "promptImages": ["pictures/ui/hair_lock.png"], "colorIds": ["configs/hair/colors/ocean.json"]})",
             R"(["HairCutting", "HairColoring"])");
  auto& requests = Resolve<ICustomerRequestsService>();
  Tap(kStart);
  RunToState();
  EXPECT_EQ(PromptAlpha(), 0);
  States().WinCurrentState();
  RunToState();
  EXPECT_EQ(PromptAlpha(), 1);
  EXPECT_EQ(Shown("Gameplay/Prompt/First").Require<CanvasImage>().color,
            requests.CurrentRequest()->colorIds[0]->topColor);
  // The request names a single picture, so the second place stays off.
  EXPECT_FALSE(Shown("Gameplay/Prompt/Second").IsActive());

  constexpr std::string_view kTick = "Gameplay/Prompt/Front/Verdict/Tick";
  requests.SetSuccess();
  // Leaves the tick too little time to finish, so the failure overtakes it and has to bring it
  // back to 0.
  host->Run(0.1f);
  requests.SetFailure();
  host->Run(1);
  EXPECT_EQ(ScaleOf(kTick), 0);
  requests.SetSuccess();
  host->Run(1);
  EXPECT_EQ(ScaleOf(kTick), 1);

  States().WinCurrentState();
  EXPECT_EQ(PromptAlpha(), 0);
}

}  // namespace
}  // namespace tresses
