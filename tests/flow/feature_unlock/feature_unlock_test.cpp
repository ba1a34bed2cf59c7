/*
 * Checks the window that shows progress towards the next feature, the dots in the main menu and
 * the limits of the configured times. The tests raise the end of the comparison directly instead
 * of playing a stage. The window then either closes by itself or, with a full bar, waits for a
 * claim, and both ways move on by one stage. The last test loads the config alone and expects
 * errors.
 */
#include "flow/comparison/comparison_service.hpp"
#include "flow/feature_unlock/feature_unlock_config.hpp"
#include "flow/feature_unlock/feature_unlock_service.hpp"
#include "flow/feature_unlock/feature_unlock_widget_view.hpp"
#include "platform/sdk/publisher_sdk.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

class FeatureUnlockTest : public ScreensTest {
 protected:
  static IFeatureUnlockService& Unlocks() { return Resolve<IFeatureUnlockService>(); }
  static void LeaveResultScreen() { Resolve<IComparisonService>().TriggerOnComparisonFinished(); }
  static const std::string& Percentage() { return TextOf("FeatureUnlock/Progress"); }

  /// 'x' is done, 'o' current and '.' to come; '-' leads to the next, and '!' is the reward.
  static std::string Dots() {
    std::string dots;
    for (const auto& dot : Shown("MainMenu/Dots").GetAllInChildren<FeatureUnlockWidgetView>()) {
      dots += dot->_unlockedImage->IsEnabled() ? "x" : dot->_currentImage->IsEnabled() ? "o" : ".";
      if (dot->_connector->IsEnabled()) dots += "-";
      if (dot->_rewardImage->IsEnabled()) dots += "!";
    }
    return dots;
  }
};

TEST_F(FeatureUnlockTest, DotsAndBarFollowTheStages) {
  struct Step {
    // The dots are read before the result screen is left, the bar and the name after it.
    const char *dots, *from, *to, *feature;
  };
  // The first feature spans three stages, so stage 1 stands at 33%. The second spans the two from
  // 3 to 5, so stage 4 stands at 50%.
  SetFeatures({3, 5});
  LaunchVisit();
  int stageId = 0;
  for (const Step step : {Step{"o-.-.!", "0%", "0%", "At 3"},
                          {"x-o-.!", "0%", "33%", "At 3"},
                          {"x-x-o!", "33%", "66%", "At 3"},
                          {"x-x-x!", "66%", "100%", "At 3"},
                          {"x-o!", "0%", "50%", "At 5"}}) {
    EXPECT_EQ(Dots(), step.dots);
    LeaveResultScreen();
    EXPECT_EQ(TextOf("FeatureUnlock/Name"), step.feature);
    EXPECT_EQ(Percentage(), step.from);
    // A full bar does not close the window: it takes the claim, while any other progress ends with
    // the event.
    if (Unlocks().CurrentUnlockProgress() == 1) {
      Tap(kClaim);
    } else {
      SecondsUntil(Unlocks().OnShowUnlockFinished);
    }
    EXPECT_EQ(Percentage(), step.to);
    EXPECT_FALSE(IsOpen("FeatureUnlock"));
    EXPECT_EQ(Stages().CurrentStageId(), ++stageId);
  }
}

TEST_F(FeatureUnlockTest, OnlyTheFirstClaimOfAnUnlockedFeatureMovesOn) {
  // A feature at stage 0 is complete at once, which gives a claim without playing up to it.
  SetFeatures({0, 2});
  LaunchVisit();
  LeaveResultScreen();
  host->Run(10);
  EXPECT_EQ(Stages().CurrentStageId(), 0);
  Unlocks().ClaimFeature();
  // If this second claim counted, the stage would be 2 and not 1.
  Unlocks().ClaimFeature();
  EXPECT_EQ(Stages().CurrentStageId(), 1);

  LeaveResultScreen();
  // The feature at 2 is only half reached here, so the claim must do nothing. The window goes on
  // by itself, and the stage rises by one, not two.
  Unlocks().ClaimFeature();
  host->Run(10);
  EXPECT_EQ(Stages().CurrentStageId(), 2);
}

TEST_F(FeatureUnlockTest, NoWindowShowsAfterTheLastFeatureOrOnceTheStagesRepeat) {
  // In the first pair the stage is already past the last feature. In the second a feature still
  // lies ahead, but the stages have begun to repeat.
  for (const auto& [stageId, lastFeature] : {std::pair{2, 1}, {1000, 1001}}) {
    SaveStageId(stageId);
    SetFeatures({lastFeature});
    LaunchVisit();
    LeaveResultScreen();
    EXPECT_FALSE(IsOpen("FeatureUnlock"));
    EXPECT_EQ(Stages().CurrentStageId(), stageId + 1);
  }
}

TEST_F(FeatureUnlockTest, TheBarWaitsUnderAnAdvertisement) {
  SetFeatures({0});
  LaunchVisit();
  LeaveResultScreen();
  // Raised by hand to stand for a running advertisement; four seconds would otherwise be enough to
  // fill the bar.
  IPublisherSdk::Get().OnMusicPause.Raise(true);
  host->Run(4);
  EXPECT_EQ(Percentage(), "0%");
  IPublisherSdk::Get().OnMusicPause.Raise(false);
  host->Run(4);
  EXPECT_EQ(Percentage(), "100%");
}

TEST(FeatureUnlockContentTest, RefusesTimesThatWouldHoldThePlayerForeverOrShowNothing) {
  constexpr auto kConfig = "configs/feature_unlock.json";
  // Pairs a change to the config with the text its error must contain, starting with the field's
  // name. The match is on a part of the message, so some entries stop early.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"progressDelay": 123456789012})", "progressDelay: must be at least 0 and below closeWindowDelay"},
      {R"({"progressDelay": -1})", "progressDelay: must be at least 0"},
      {R"({"closeWindowDelay": 2, "progressDelay": 2})", "progressDelay: must be at least 0 and below"},
      {R"({"closeWindowDelay": 0})", "closeWindowDelay: must be above 0 and at most 60 s"},
      {R"({"closeWindowDelay": 123456789012})", "closeWindowDelay: must be above 0 and at most 60 s"},
      {R"({"progressSpeed": 0})", "progressSpeed: the bar must fill"},
      {R"({"progressSpeed": 0.01})", "progressSpeed: the bar must fill"},
      {R"({"animationSpeed": 0})", "animationSpeed: the claim button must grow"},
  };
  // A test fixture used as a plain object, so that each case gets fresh content. It has to define
  // TestBody to be constructible.
  struct Load : GameTest {
    void With(const char* changes) {
      Patch(kConfig, changes);
      StartEngine();
      LoadAsset<FeaturesUnlockConfig>(kConfig);
    }
    void TestBody() override {}
  };
  for (const auto& [changes, fault] : cases) {
    EXPECT_THAT([&] { Load().With(changes); }, testing::ThrowsMessage<ContentError>(
                                                   testing::HasSubstr(fmt::format("{}: {}", kConfig, fault))))
        << changes;
  }
  // The longest window allowed passes, with its delay one second below it and a speed that fills
  // the bar in the time left.
  EXPECT_NO_THROW(Load().With(R"({"closeWindowDelay": 60, "progressDelay": 59, "progressSpeed": 1})"));
}

}  // namespace
}  // namespace tresses
