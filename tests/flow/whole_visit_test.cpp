#include "core/frame_tick/player_loop.hpp"
#include "flow/stars/stars_service.hpp"
#include "platform/ui/ui.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

using testing::ElementsAre;

/// Plays by the pointer alone: its mini-game is won by a tap on the right, and botched by one on the left.
class WholeVisitTest : public ScreensTest {
 protected:
  static constexpr Vec2 kWell{400, 400}, kBadly{140, 400};

  void Launch() {
    LaunchVisit();
    Resolve<IPlayerLoop>().OnUpdateTick.Add(&listener, [] {
      // Taps on buttons must not win a state, so only a release away from the interface counts,
      // and only while a state is being played.
      if (States().CurrentState() == EGameplayState::None || !Input::PointerReleased() || Ui::HasPointer())
        return;
      if (Input::PointerPosition() == kBadly) Resolve<IStarsService>().MissStars(1);
      States().WinCurrentState();
    });
    Stages().OnStageFinished.Add(&listener, [this](int stageId) { finished.push_back(stageId); });
  }

  void Style(Vec2 how) {
    for (size_t i = 0; i < Stages().CurrentStage()->states.size(); ++i) {
      RunToState();
      host->Tap(how);
    }
  }

  static std::string Balance() { return TextOf("Cash/Balance/Amount"); }

  std::vector<int> finished;
};

TEST_F(WholeVisitTest, ThreeVisitsAndARetryPayAndSurviveARestart) {
  SetFeatures({0, 2});
  Launch();

  Style(kWell);
  Tap(kContinue);
  EXPECT_EQ(Balance(), "100");
  Tap(kClaim);

  Tap(kStart);
  Style(kBadly);
  Tap(kTryAgain);
  EXPECT_EQ(Balance(), "120");
  // A retry goes straight back to the customer, past the main menu.
  EXPECT_FALSE(IsOpen("MainMenu"));
  Style(kWell);
  Tap(kContinue);

  Tap(kStart);
  EXPECT_EQ(TextOf("Gameplay/Level"), "Level 3");
  Style(kWell);
  Tap(kContinue);
  Tap(kClaim);
  EXPECT_THAT(finished, ElementsAre(0, 1, 1, 2));

  Launch();
  EXPECT_EQ(Stages().CurrentStageId(), 3);
  EXPECT_EQ(TextOf("MainMenu/Level"), "Level 4");
  // The visits paid 100, then 20 for the botched one, 100 for its retry and 100 for the last.
  EXPECT_EQ(Balance(), "320");
  Tap(kStart);
  RunToState();
}

}  // namespace
}  // namespace tresses
