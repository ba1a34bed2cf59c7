/*
 * Checks the curtain that hides the screen during a change. It closes at once and opens when a
 * fade-out has been requested since it closed and the least time has passed.
 */
#include "flow/fade/fade_in_service.hpp"
#include "services/windows/ui_service.hpp"
#include "support/canvas_test.hpp"

namespace tresses {
namespace {

class FadeTest : public CanvasTest {
 protected:
  FadeTest() {
    Patch("configs/fade.json", R"({"minFadeTime": 3})");
    LoadCore();
  }

  static IFadeInService& Fade() { return Resolve<IFadeInService>(); }
  static Window& Curtain() { return Resolve<IUIService>().GetWindow("Curtain"); }
  bool IsShownAfter(float seconds) {
    host->Run(seconds);
    return Curtain().IsOpened();
  }
};

TEST_F(FadeTest, CoversAllAtOnceAndStaysItsLeastGameTime) {
  Fade().TriggerFadeIn();
  EXPECT_EQ(Curtain().Owner().Require<CanvasGroup>().alpha, 1);
  EXPECT_EQ(Ui::At({1, 959}), Curtain().Owner().Find("Cloth"));
  Fade().TriggerFadeOut();

  // With time stopped, four seconds of frames add nothing. The next 2.95 s stay just below the
  // minimum of 3, and 0.1 s more passes it.
  Time::SetScale(0);
  EXPECT_TRUE(IsShownAfter(4));
  Time::SetScale(1);
  EXPECT_TRUE(IsShownAfter(2.95f));
  EXPECT_FALSE(IsShownAfter(0.1f));
}

TEST_F(FadeTest, EachShowingForgetsEarlierRequestsAndRestartsTheTime) {
  Fade().TriggerFadeOut();
  Fade().TriggerFadeIn();
  EXPECT_TRUE(IsShownAfter(5));

  Fade().TriggerFadeIn();
  Fade().TriggerFadeOut();
  EXPECT_TRUE(IsShownAfter(2));
  // Shown again, it drops the earlier fade-out request, so it stays closed even past the minimum.
  Fade().TriggerFadeIn();
  EXPECT_TRUE(IsShownAfter(5));

  Fade().TriggerFadeOut();
  EXPECT_FALSE(IsShownAfter(host->frameSeconds));
}

}  // namespace
}  // namespace tresses
