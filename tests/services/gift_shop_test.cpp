/*
 * Buys from the gift shop through its real buttons and checks prices, gold, marks and the saved
 * list of owned items. Each test writes a save, launches into the shop and compares the whole
 * shelf as one short string, so a change in any item, the price or the notice shows up. The unlock
 * service is also called directly, to check that it refuses by itself what the button does not
 * offer.
 */
#include "flow/gold/gold_service.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/unlockables/i_unlockables_service.hpp"
#include "services/unlockables/unlockable_widget_view.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

class GiftShopTest : public ScreensTest {
 protected:
  static constexpr std::string_view kBuy = "GiftShop/Dialog/Page/Buy";

  void SaveShop(int gold, std::string_view ids) {
    data.Write("save.json",
               fmt::format(R"({{"CurrentStage": 1, "Gold_Amount": {}, "UnlockedItems": "{}"}})", gold, ids));
  }
  void LaunchIntoShop() {
    LaunchVisit();
    Tap("MainMenu/Gifts");
    host->Run(0.5f);
  }

  // Looked up anew on each call, since a relaunch in the middle of a test replaces the widgets.
  static std::vector<Ref<UnlockableWidgetView>> Widgets() {
    return Shown("GiftShop").GetAllInChildren<UnlockableWidgetView>();
  }
  /// A mark for each item (- locked, o owned, S selected), the price, and what is on offer.
  static std::string Shelf() {
    std::string shelf;
    // The three groups are tested separately, so a widget showing two states at once would add two
    // marks and make the string too long.
    for (const auto& widget : Widgets()) {
      if (widget->lockedGroup->alpha > 0) shelf += '-';
      if (widget->unlockedGroup->alpha > 0) shelf += 'o';
      if (widget->selectedGroup->alpha > 0) shelf += 'S';
    }
    return fmt::format("{} {}{}{}", shelf, Shown(kBuy).GetInChildren<Label>()->text,
                       Shown(kBuy).Require<Button>().interactable ? " buy" : "",
                       ScaleOf("MainMenu/Gifts/Notice") > 0 ? " notice" : "");
  }
  static int Gold() { return Resolve<IGoldService>().GoldAmount(); }
};

TEST_F(GiftShopTest, SellsInOrderAtRisingPricesAlsoAfterARestart) {
  SaveShop(1200, "");
  LaunchIntoShop();
  EXPECT_EQ(Shelf(), "------ 500 buy notice");
  std::string events;
  Resolve<IUnlockablesService>().OnItemSelected.Add(&listener, [&] { events += "selected "; });
  Resolve<IUnlockablesService>().OnItemUnlocked.Add(&listener, [&] { events += "unlocked "; });
  Tap(kBuy);
  // Goes past the disabled button to the service. With 700 gold and a price of 1000 it must
  // refuse: no more events and no gold taken.
  Resolve<IUnlockablesService>().UnlockItem(EUnlockableType::None);
  EXPECT_EQ(events, "selected unlocked ");
  EXPECT_EQ(Shelf(), "S----- 1000");
  EXPECT_EQ(Gold(), 700);

  // Launches again without writing a save, so the shop starts from what the first visit stored.
  // The item is still owned but no longer selected, and 700 + 300 gold just meets the price of
  // 1000.
  LaunchIntoShop();
  Resolve<IGoldService>().AddGold(300);
  EXPECT_EQ(Shelf(), "o----- 1000 buy notice");
  Tap(kBuy);
  // Tapping owned item 0 selects it in place of the new one; tapping item 4, which is locked,
  // changes nothing.
  for (const int index : {0, 4}) host->Tap(ScreenBoundsOf(Widgets()[index]->Owner()).Center());
  EXPECT_EQ(Shelf(), "So---- 1500");
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Store::GetString("UnlockedItems"), ";Lipstick;Sunglasses;");
}

TEST_F(GiftShopTest, NeverTakesGoldForWhatIsOwned) {
  // Five of the six saved ids are on the shelf, and Retired is not. The price rises by 500 with
  // each item owned, so the last costs 500 * 6 = 3000 and leaves 6000; counting Retired would make
  // it 3500. The second request finds nothing left and takes nothing.
  SaveShop(9000, "Crown;Lipstick;Perfume;Retired;Sunglasses;Teddy;");
  LaunchIntoShop();
  Tap(kBuy);
  Resolve<IUnlockablesService>().UnlockItem(EUnlockableType::None);
  EXPECT_EQ(Shelf(), "ooSooo All yours!");
  EXPECT_EQ(Gold(), 6000);
}

}  // namespace
}  // namespace tresses
