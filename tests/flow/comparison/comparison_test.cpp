#include "flow/comparison/comparison_config.hpp"
#include "flow/comparison/comparison_service.hpp"
#include "flow/gold/gold_service.hpp"
#include "flow/stages/stage_finished_particle_system.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particles/particle_system.hpp"
#include "platform/sdk/publisher_sdk.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ComparisonTest : public ScreensTest {
 protected:
  static IComparisonService& Comparison() { return Resolve<IComparisonService>(); }
  static const ComparisonConfig& Settings() { return Resolve<ComparisonConfig>(); }
  static int Gold() { return Resolve<IGoldService>().GoldAmount(); }
  // Adds two booleans, so the result is 2 while both pictures are being filmed and 0 when neither
  // is.
  static int FilmingCameras() {
    return At("BeforeCamera/Camera").Require<Camera>().IsEnabled() +
           At("AfterCamera/Camera").Require<Camera>().IsEnabled();
  }

  // Call it after the tap on start: the one "started" the list may then hold is that of the
  // restarted stage.
  void Listen() {
    Comparison().OnComparisonEnded.Add(&listener,
                                       [this](bool on) { heard.push_back(on ? "continue" : "again"); });
    Comparison().OnComparisonFinished.Add(&listener, [this] { heard.push_back("finished"); });
    Stages().OnStageStarted.Add(&listener, [this] { heard.push_back("started"); });
    IPublisherSdk::Get().OnMusicPause.Add(&listener,
                                          [this](bool on) { heard.push_back(on ? "ad" : "ad over"); });
  }

  std::vector<std::string> heard;
};

TEST_F(ComparisonTest, PhasesFollowEachOtherAndTheSalonRestsMeanwhile) {
  SetFeatures({});
  LaunchVisit();
  FinishStage();
  // The comparison's own delay comes on top of the pause that the last state leaves at the end of
  // the game, so both are summed.
  EXPECT_THAT(SecondsUntil(Comparison().OnComparisonStarted),
              TakesSeconds(Settings().showComparisonDelay + States().GetEndGameDelayAfterLastState()));
  EXPECT_EQ(FilmingCameras(), 2);
  // With no layer left to see, the main camera draws nothing of the salon while the two other
  // cameras film.
  EXPECT_EQ(Camera::Main()->SeenLayers().bits, 0);
  EXPECT_THAT(Customers().CurrentCustomerCopy()->Owner().Position(), IsNear(Settings().beforeSpawnPoint));

  EXPECT_THAT(SecondsUntil(Comparison().OnStarAnimationShown), TakesSeconds(2));
  // Kept in a variable because the gold has to be read between the first coin and the last. The
  // two waits together must make up the one second of the whole coin flow.
  const float untilFirstCoin = SecondsUntil(Comparison().OnCashFlowStarted);
  EXPECT_EQ(Gold(), 0);
  EXPECT_THAT(untilFirstCoin + SecondsUntil(Comparison().OnCashFlowFinished), TakesSeconds(1));
  EXPECT_EQ(Gold(), 100);
  EXPECT_THAT(SecondsUntil([] { return Shown(kContinue).IsActive(); }), TakesSeconds(2));

  Tap(kContinue);
  EXPECT_EQ(FilmingCameras(), 0);
  EXPECT_NE(Camera::Main()->SeenLayers().bits, 0);
}

TEST_F(ComparisonTest, TheRatingChoosesStarsQuotePayAndButtons) {
  LaunchVisit();
  PlayToResult(2);
  EXPECT_THAT(Settings().negativeQuotes, Contains(TextOf("Comparison/Quote/Text")));
  EXPECT_EQ(TextOf("Comparison/Reward/Amount"), "20");
  // The stars are still growing when the result appears, so their final scale can be read only
  // once the buttons have opened.
  SecondsUntil([] { return CanTap(kContinue); });
  EXPECT_EQ(ScaleOf("Comparison/Stars/Middle/Filled"), 1);
  EXPECT_EQ(ScaleOf("Comparison/Stars/Right/Filled"), 0);
  Tap(kTryAgain);

  PlayToResult(3);
  EXPECT_THAT(Settings().positiveQuotes, Contains(TextOf("Comparison/Quote/Text")));
  EXPECT_EQ(TextOf("Comparison/Reward/Amount"), "100");
  // Read before any wait: a second result must begin with empty stars again, although the first
  // one has filled some.
  EXPECT_EQ(ScaleOf("Comparison/Stars/Left/Filled"), 0);
  SecondsUntil([] { return CanTap(kContinue); });
  // The first round's 20 and this round's 100 make 120, already credited when the button opens.
  EXPECT_EQ(Gold(), 120) << "the way on opens only after the pay";
  EXPECT_EQ(ScaleOf("Comparison/Stars/Right/Filled"), 1);
  EXPECT_FALSE(Shown(kTryAgain).IsActive());
}

TEST_F(ComparisonTest, AChoiceCountsOnceAndWaitsForItsAdvertisement) {
  // The advertisement lasts one second, so the runs of 1.5 s below cover it and what follows it.
  Patch("configs/sdk.json", R"({"showsAdvertisements": true, "interstitialDuration": 1})");
  SaveStageId(1);
  SetFeatures({2});
  LaunchVisit();
  Tap(kStart);
  Listen();
  PlayToResult(2);
  Tap(kTryAgain);
  // Repeats the choice past the button. If it counted, the list would hold a second "again" or
  // another advertisement.
  Comparison().EndRenderingAndRestart();
  host->Run(1.5f);
  // The exchange also empties the list, so the second half compares just its own events.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("again", "ad", "ad over", "started"));

  PlayToResult(2);
  Tap(kContinue);
  Comparison().EndRenderingAndProgress();
  host->Run(1.5f);
  EXPECT_THAT(heard, ElementsAre("continue", "ad", "ad over", "finished"));
}

TEST_F(ComparisonTest, ConfettiFallsInTheAfterPictureWhileTheResultIsUp) {
  const auto confetti = [](std::string_view camera) -> const ParticleSystem& {
    return At(fmt::format("{}/Camera/Background/Celebration", camera)).Require<ParticleSystem>();
  };
  LaunchVisit();
  EXPECT_TRUE(At("AfterCamera/Camera/Background/Celebration").Get<StageFinishedParticleSystem>());
  FinishStage();
  EXPECT_TRUE(confetti("AfterCamera").Particles().empty()) << "the stage is over, the result not yet up";
  SecondsUntil(Comparison().OnComparisonStarted);
  host->Run(1.5f);

  const ParticleSystem& after = confetti("AfterCamera");
  const Camera& camera = At("AfterCamera/Camera").Require<Camera>();
  // An assertion that stops the test, since counting the visible particles means little when there
  // are hardly any.
  ASSERT_GT(after.Particles().size(), 40u);
  int inPicture = 0;
  for (const Particle& particle : after.Particles()) {
    // The projected x and y are pixels and z is the depth, so a particle counts when it lies
    // inside the picture and between the clip planes.
    const Vec3 seen = camera.WorldToScreenPoint(particle.WorldPosition(after, after.Owner()));
    inPicture += seen.x > 0 && seen.y > 0 && seen.x < camera.PixelSize().x && seen.y < camera.PixelSize().y &&
                 seen.z > camera.nearClip && seen.z < camera.farClip;
  }
  EXPECT_GT(inPicture, 20) << "of " << after.Particles().size();
  EXPECT_TRUE(confetti("BeforeCamera").Particles().empty());

  Tap(kContinue);
  EXPECT_TRUE(confetti("AfterCamera").Particles().empty());
}

TEST_F(ComparisonTest, OverlappingBurstsShareThePoolOfCoins) {
  LaunchVisit();
  // Three bursts are started in the same frame, before any coin of the first has landed and become
  // free again.
  Comparison().StarAnimationDone();
  Comparison().StarAnimationDone();
  Comparison().StarAnimationDone();
  host->Run(4);
  const auto coins = Shown("Comparison/Coins").Children();
  // The coins are still children after landing, merely inactive, so their number shows that the
  // bursts did not create more than the pool's maximum.
  EXPECT_EQ(coins.size(), Settings().coinConfig->maxCoins);
  for (const auto& coin : coins) {
    EXPECT_FALSE(coin->IsActive());
    EXPECT_THAT(coin->Position(), IsNear(Shown("Cash/Balance/Coin").Position(), 2));
  }
}

TEST_F(ComparisonTest, ACustomerWhoStaysSeatedIsFramedLikeHerStandingCopy) {
  // After this state she reacts in her chair, while the copy in the before picture stands. Their
  // eyes must still appear within 50 pixels of each other.
  PatchStage(0, R"({"states": ["Accessory"]})");
  LaunchVisit();
  PlayToResult(3);
  host->Run(1);
  const auto eyesIn = [](std::string_view camera, const CustomerView& customer) {
    return Vec2(At(camera).Require<Camera>().WorldToScreenPoint(customer.eyesCenterTransform->Position()));
  };
  EXPECT_THAT(eyesIn("AfterCamera/Camera", *Customers().CurrentCustomer()),
              IsNear(eyesIn("BeforeCamera/Camera", *Customers().CurrentCustomerCopy()), 50));
}

}  // namespace
}  // namespace tresses
