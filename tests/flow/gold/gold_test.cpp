/*
 * Checks the player's gold: its starting amount, saving, events, limits and the label for the pay
 * of a stage. Amounts are changed through the service and read back from it, the store or the
 * label.
 */
#include <climits>

#include "flow/gold/gold_service.hpp"
#include "platform/store/store.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

using GoldTest = ScreensTest;

TEST_F(GoldTest, StartsFromTheConfigAndSavesWithTheFirstPurchase) {
  Patch("configs/gold.json", R"({"startingGold": 50})");
  LaunchVisit();
  auto& gold = Resolve<IGoldService>();
  // The starting amount alone is not written; the key appears with the purchase below.
  EXPECT_FALSE(Store::HasKey("Gold_Amount"));
  EXPECT_TRUE(gold.HasGold(50));
  EXPECT_FALSE(gold.HasGold(51));

  std::string heard;
  gold.OnGoldAmountChanged.Add(&listener, [&](int amount) { heard += fmt::format("now {}", amount); });
  gold.OnGoldSpend.Add(&listener, [&] { heard += "spent, "; });
  gold.SpendGold(50);
  EXPECT_EQ(heard, "spent, now 0");
  EXPECT_EQ(Store::FindInt("Gold_Amount"), 0);
}

TEST_F(GoldTest, StopsAtTheLimitsOfItsType) {
  LaunchVisit();
  auto& gold = Resolve<IGoldService>();
  gold.AddGold(INT_MAX);
  gold.AddGold(100);
  EXPECT_EQ(gold.GoldAmount(), INT_MAX);
  // The first round reaches 0 and the second INT_MIN + 1, so the third would overflow and has to
  // stop at INT_MIN.
  for (int i = 0; i < 3; ++i) gold.SpendGold(INT_MAX);
  EXPECT_EQ(gold.GoldAmount(), INT_MIN);
}

TEST_F(GoldTest, TheStagesPayIsShownAndForgottenAtTheNextSpawn) {
  LaunchVisit();
  const auto& earned =
      Spawn(R"({"components": {"Label": {}, "EarnedGoldAmountLabelView": {}}})").Require<Label>();
  EXPECT_EQ(earned.text, "+0");
  PlayToResult(2);
  SecondsUntil(Resolve<IGoldService>().OnGoldEarned);
  EXPECT_EQ(earned.text, "+20");
  Tap(kTryAgain);
  EXPECT_EQ(Resolve<IGoldService>().GoldEarnedOnStage(), 0);
}

}  // namespace
}  // namespace tresses
