/*
 * Covers the stars of a stage and the total in the save: how misses lower the count, when it is
 * announced, how the total is spent, and how stars fly to the counter. The stars service holds
 * both numbers, and the widgets are spawned from small templates to show them.
 */
#include "flow/stars/star_view.hpp"
#include "flow/stars/stars_service.hpp"
#include "platform/store/store.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

class StarsTest : public ScreensTest {
 protected:
  static IStarsService& Stars() { return Resolve<IStarsService>(); }
};

TEST_F(StarsTest, MissesStopAtTheFloorAndOnlyASuccessIsAnnounced) {
  LaunchVisit();
  std::vector<int> announced;
  Stars().OnStarsCollectedOnStageDefined.Add(&listener, [&](int stars) { announced.push_back(stars); });
  // A stage begins with 3 stars; losing 5 stops at 2 instead of going below zero.
  Stars().MissStars(5);
  EXPECT_EQ(Stars().AmountCollectedOnStage(), 2);
  Stages().FinishStageFailure(0);
  EXPECT_FALSE(Store::HasKey("STARS_AMOUNT"));

  Stages().RestartPreviousStage();
  FinishStage();
  // The restart has given back the lost star. Finishing announces the 3 stars but does not add
  // them to the stored total, which stays 0.
  EXPECT_THAT(announced, testing::ElementsAre(3));
  EXPECT_EQ(Store::FindInt("STARS_AMOUNT"), 0);
}

TEST_F(StarsTest, TheTotalIsLoadedShownAndSpent) {
  WriteSave(R"({"STARS_AMOUNT": 7})");
  LaunchVisit();
  const auto& total =
      Spawn(R"({"components": {"Label": {}, "StarsAmountWidget": {"_starsAmountLabel": "."}}})")
          .Require<Label>();
  host->Step();
  EXPECT_EQ(total.text, "7");
  EXPECT_TRUE(Stars().HasStars(7));
  Stars().SpendStars(3);
  EXPECT_EQ(total.text, "4");
  EXPECT_EQ(Store::FindInt("STARS_AMOUNT"), 4);
}

TEST_F(StarsTest, OnlyEarnedStarsFlyAndTheCounterFollowsThem) {
  Patch("configs/stars.json", R"({"spawnPosition": [0.5, 0.5], "spawnPositionOffsetPerStar": 100,
      "flyToPosition": [1, 1], "flyAnimation": [[0, 0], [1, 1]], "animationSpeed": 1, "animationDelay": 0.5,
      "animationPerStarDelay": 0.25})");
  LaunchVisit();
  SceneObject& counter = Spawn(R"({"components": {"Label": {}, "CanvasGroup": {},
      "AnimatedStarsAmountWidget": {"canvasGroup": ".", "label": "."}}})");
  host->Step();
  Stars().MissStars(1);
  Stars().SpawnStars(2);
  const auto stars = At("Canvas").GetAllInChildren<StarView>();
  ASSERT_EQ(stars.size(), 3);

  // The canvas is 540 by 960, so the stars start at x 170, 270 and 370, y 480. After 1.25 s the
  // first has flown for 0.75 s: 170 + 0.75 * 370 = 447.5. The second left 0.25 s later and is
  // halfway, at 405. The third was not earned and stays put.
  host->Run(1.25f);
  EXPECT_THAT(stars[0]->Owner().Position(), IsNear(Vec3(447.5f, 840, 0), 1));
  EXPECT_THAT(stars[1]->Owner().Position(), IsNear(Vec3(405, 720, 0), 1));
  EXPECT_THAT(stars[2]->Owner().Position(), IsNear(Vec3(370, 480, 0), 1));
  EXPECT_EQ(counter.Require<Label>().text, "3 / 3");

  host->Run(1.5f);
  // Destroyed stars read as null, the one that never flew included.
  EXPECT_FALSE(stars[0] || stars[1] || stars[2]);
  EXPECT_EQ(counter.Require<Label>().text, "2 / 3");
  EXPECT_GT(counter.Require<CanvasGroup>().alpha, 0.9f);
  host->Run(5);
  EXPECT_LT(counter.Require<CanvasGroup>().alpha, 0.1f);
}

}  // namespace
}  // namespace tresses
