/*
 * Draws the most richly decorated salons and holds each picture to a budget of triangles and draw
 * calls, both at rest and while the view moves from one salon to the next.
 */
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/upgrades/idle_salon_upgrades_config.hpp"
#include "platform/store/store.hpp"
#include "support/picture_test.hpp"

namespace tresses {
namespace {

/// Every spot of every salon shows its last, grandest decoration.
std::string GrandestDecorations() {
  IdleUpgradesSaveData save;
  for (const auto& set :
       LoadAsset<IdleSalonUpgradesConfig>("configs/idle/upgrades.json")->salonUpgradeViews) {
    save.salonData.push_back({set->salonId});
    for (const Ref<IdleSalonUpgradeSpot>& spot : set->spots) {
      // The last upgrade in an item's list is taken as the grandest, so each list must have at
      // least one entry.
      const std::string& id = spot->item->upgrades.back().id;
      save.salonData.back().itemUpgrades.push_back({spot->uniqueId, id, {id}});
    }
  }
  return ToJsonText(save);
}

using SalonsPictureTest = PictureTest;

TEST_F(SalonsPictureTest, TheGrandestSalonsStayWithinTheBudgetAlsoBetweenTwoOfThem) {
  device.screenSize = {192, 256};  // a tablet's shape, which sees most of the street
  Patch("configs/idle.json", R"({"showBeforeStageIds": [0]})");
  LaunchGame();
  // The save is written after the launch but before the first frames run. The completion flags let
  // the view move on past the first two salons.
  Store::SetString(IIdleUpgradesSaveService::SaveStringKey, GrandestDecorations());
  for (const auto key : {"IdleSalonCompletedParis", "IdleSalonCompletedNewYork"}) Store::SetInt(key, 1);
  host->Run(3);

  auto& salons = Resolve<IIdleSalonService>();
  for (int step = 0; step < 2; ++step) {
    salons.MoveToNextSalon();
    // The pauses add up, giving pictures at 0, 0.15, 0.3 and 2.3 seconds after the move starts.
    for (const float seconds : {0.0f, 0.15f, 0.15f, 2.0f}) {
      host->Run(seconds);
      Picture();
      EXPECT_LE(Backend().Stats().triangles, 150'000);
      EXPECT_LE(Backend().Stats().drawCalls, 150);
    }
  }
  EXPECT_EQ(salons.CurrentSalonIndex(), 2);
}

}  // namespace
}  // namespace tresses
