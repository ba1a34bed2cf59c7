/*
 * Checks the strip of state icons during a stage by turning its children into a short string. The
 * stage is played by hand, and the strip is compared while a state runs and right after it is won.
 */
#include "flow/progress_strip/gameplay_state_widget.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

class ProgressStripTest : public ScreensTest {
 protected:
  /// 'x' is complete, 'o' active, '.' neither, and '-' a connector.
  static std::string Strip() {
    std::string strip;
    for (const auto& item : Shown("Gameplay/Strip").Children()) {
      if (!item->IsActive()) continue;
      const auto* widget = item->Get<GameplayStateWidget>();
      // A child without the widget is a connector. The checkmark is tested first, so a complete
      // state counts as such whatever its background shows.
      strip += !widget                               ? '-'
               : widget->_checkmark->IsLive()        ? 'x'
               : widget->_backgroundActive->IsLive() ? 'o'
                                                     : '.';
    }
    return strip;
  }
};

TEST_F(ProgressStripTest, FollowsTheStatesFromTheStagesStartToItsFinish) {
  PatchStage(0, R"({"states": ["HairCutting", "HairColoring", "HairBraiding"]})");
  LaunchVisit();
  Stages().StartCurrentStage();
  // A won state is ticked at once, but the next turns active only when it starts, so in between
  // none is active.
  for (const auto& [during, after] : {std::pair{"o-.-.", "x-.-."}, {"x-o-.", "x-x-."}, {"x-x-o", "x-x-x"}}) {
    RunToState();
    EXPECT_EQ(Strip(), during);
    States().WinCurrentState();
    EXPECT_EQ(Strip(), after);
  }
  SecondsUntil(Stages().OnStageFinished);
  EXPECT_TRUE(Shown("Gameplay/Strip").Children().empty());
}

}  // namespace
}  // namespace tresses
