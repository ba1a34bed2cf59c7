/*
 * Checks that what the interludes store survives restarts, odd contents and damage. The tests
 * write or play their way to a save, launch from it, and compare the stored documents, the salon
 * state and the models in the scene. Two documents matter most: idle_save_data holds which salons
 * are unlocked, and IdleSalonUpgrades holds the purchases. They are kept as strings inside
 * save.json, so either can be spoiled while the file itself still parses. Where a test edits the
 * file, it resets the host first, then writes, then relaunches.
 */
#include "core/frame_tick/player_loop.hpp"
#include "idle/idle_test.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace tresses {
namespace {

using testing::HasSubstr;

class IdleSavesTest : public IdleTest {
 protected:
  /// Whether a decoration with that model stands in the scene, such as "paris/floor_0".
  static bool Shows(std::string_view model) {
    const auto renderers = Scenes::FindAll<MeshRenderer>();
    // Matches any part of the mesh path, so the name given should be long enough to tell one model
    // from another.
    return std::any_of(renderers.begin(), renderers.end(), [&](const auto& renderer) {
      return renderer->mesh.Path().find(model) != std::string_view::npos;
    });
  }

  /// The gold, and what the first salon's chairs have cost.
  static int Wealth() {
    // A purchase moves its cost from the gold to the unlocked list, so this sum stays the same
    // unless gold or a purchase is lost or counted twice. Purchases given to Enter as a bare count
    // list no decorations and add nothing. The styling record must exist, as it is used unchecked.
    int wealth = Gold();
    const auto& chairs = *LoadAsset<IdleSalonUpgradeConfig>("configs/idle/paris/styling.json");
    const IdleItemUpgradesSave* record =
        Resolve<IIdleUpgradesSaveService>().GetSalonData("Paris").FindSpot("styling");
    for (const std::string& id : record->unlockedUpgrades) wealth += chairs.GetUpgradeById(id).cost;
    return wealth;
  }

  /// Plays the running interlude to its end, and returns every save that it committed on the way.
  std::vector<std::string> Finish(int purchases) {
    std::vector<std::string> saves;
    // Runs on update ticks and keeps the file's text only when it differs from the last one kept,
    // so a save that stands for many frames is listed once.
    const auto noteSave = [&] {
      const std::string save = data.Read("save.json");
      if (saves.empty() || saves.back() != save) saves.push_back(save);
    };
    Resolve<IPlayerLoop>().OnUpdateTick.Add(&listener, noteSave);
    PlayToTheEnd(purchases);
    // The handler refers to locals of this method, so it has to be removed before they go out of
    // scope.
    Resolve<IPlayerLoop>().OnUpdateTick.RemoveAll(&listener);
    return saves;
  }
};

TEST_F(IdleSavesTest, AnInterludeCanBeFinishedFromEverySaveThatItCommits) {
  struct Case {
    int stageId, purchasesBefore, purchasesAfter, lastUnlocked;
  };
  // The first case buys two decorations from nothing and unlocks no further salon. The second goes
  // from three to five, which fills the bar and unlocks New York, index 1.
  for (const Case& play : {Case{1, 0, 2, 0}, Case{5, 3, 5, 1}}) {
    Enter(play.stageId, 100, {Purchases(play.purchasesBefore)});
    const std::vector<std::string> saves = Finish(play.purchasesAfter);
    // Keeps the loop below from passing merely because hardly any saves were caught.
    EXPECT_GE(saves.size(), 5);
    for (const std::string& save : saves) {
      SCOPED_TRACE(save);
      // The running game has to go before its file is replaced. Each save is then played on to the
      // same end, as if the game had been closed just after writing it.
      host.reset();
      WriteSave(save);
      Relaunch();
      Finish(play.purchasesAfter);
      // A save written between payment and delivery would show up here, as a sum below or above
      // 100.
      EXPECT_EQ(Wealth(), 100);
      EXPECT_EQ(Upgrades().GetSalonProgress("Paris").x, play.purchasesAfter);
      EXPECT_EQ(Unlocks().LastUnlockedSalonIndex(), play.lastUnlocked);
      EXPECT_TRUE(IsOpen("MainMenu"));
    }
  }
}

TEST_F(IdleSavesTest, PurchasesAndChoicesAreWrittenExactlyAndShownAgain) {
  Enter(5, 90);
  EXPECT_TRUE(Upgrades().IsSalonUpgradable());
  TapSpot("styling");
  // With 90 gold the first two decorations cost 20 and 60, leaving 10. The last tap goes back to
  // the first, so "plain" ends up selected while both stay unlocked.
  for (const size_t index : {1, 2, 3, 1}) TapDecoration(index);
  EXPECT_EQ(Gold(), 10) << "the third is too dear, and the first is paid for once";
  EXPECT_FALSE(Upgrades().IsSalonUpgradable());

  const auto untouched = [](std::string_view spot) {
    return fmt::format(R"({{"itemID":"{}","currentSelected":null,"unlockedUpgrades":[]}})", spot);
  };
  const std::string others = untouched("lounge") + "," + untouched("walls") + "," + untouched("floor");
  // Compared as a whole string, so field and record order count too. New York has blank records
  // because it is placed as the neighbour; Miami was not placed and has none.
  EXPECT_EQ(Store::GetString("IdleSalonUpgrades"),
            R"({"salonData":[{"salonID":"Paris","upgradedCount":2,"itemUpgrades":[)"
            R"({"itemID":"styling","currentSelected":"plain","unlockedUpgrades":["plain","pretty"]},)" +
                others + R"(]},{"salonID":"NewYork","upgradedCount":0,"itemUpgrades":[)" +
                untouched("styling") + "," + others + "]}]}");
  EXPECT_EQ(Store::GetString("idle_save_data"),
            R"({"salonData":[{"salonID":"Paris","isUnlocked":true},{"salonID":"NewYork","isUnlocked":false},)"
            R"({"salonID":"Miami","isUnlocked":false}]})");

  // The first pass looks at the game that made the purchases, the second at one launched from its
  // save.
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_TRUE(Shows("paris/styling_1") && Shows("paris/floor_0"));
    EXPECT_FALSE(Shows("paris/styling_0") || Shows("paris/styling_2"));
    Relaunch();
  }
}

TEST_F(IdleSavesTest, OddRecordsStartAtTheLastUnlockedSalon) {
  // Each document is paired with the salon index to start at. Unknown fields do no harm, unknown
  // or empty records unlock nothing, a repeated New York whose second record lacks the flag does
  // not count, and Paris is open even if its record says false.
  const std::pair<std::string, int> cases[] = {
      {"null", 0},
      {R"({"salonData":[{"salonID":"Miami","isUnlocked":true,"stars":3}],"version":2})", 2},
      {R"({"salonData":[{"salonID":"NewYork","isUnlocked":true},{"salonID":"NewYork"}]})", 0},
      {R"({"salonData":[{},{},{},{"salonID":"Atlantis","isUnlocked":true}]})", 0},
      {R"({"salonData":[{"salonID":"Paris","isUnlocked":false},{"salonID":"NewYork","isUnlocked":false}]})",
       0}};
  for (const auto& [document, salonIndex] : cases) {
    SCOPED_TRACE(document);
    // The stored index 7 is beyond the three salons, so it has to be replaced by the expected one,
    // while the odd document itself is left as it was.
    Enter(5, 0, {{"idle_save_data", document}, {"curr_salon_id", 7}});
    EXPECT_EQ(Store::GetInt("curr_salon_id"), salonIndex);
    EXPECT_EQ(Store::GetString("idle_save_data"), document);
    EXPECT_TRUE(Unlocks().IsSalonUnlocked(0));
    Unlocks().UpdateSalonData(1);
    Relaunch();
    EXPECT_TRUE(Unlocks().IsSalonUnlocked(1));
  }
}

TEST_F(IdleSavesTest, UnknownIndicesAndDecorationsFallBackToTheDefault) {
  // Each value is wrong in its own way: an index below the range, a name beyond it, a decoration
  // that does not exist, and walls with a purchase but no selection.
  Enter(5, 0,
        {{"curr_salon_id", -1},
         {"SalonName", 9},
         {"IdleSalonUpgrades", R"({"salonData":[{"salonID":"Paris","itemUpgrades":[
                  {"itemID":"floor","currentSelected":"lava","unlockedUpgrades":["lava"]},
                  {"itemID":"walls","unlockedUpgrades":["plain"]}]}]})"}});
  EXPECT_EQ(Salons().CurrentSalonIndex(), 0);
  EXPECT_EQ(Scenes::FindAll<IdleSalonNameView>().at(0)->_nameId, 0);
  EXPECT_TRUE(Shows("paris/floor_0") && Shows("paris/walls_0"));

  // Plenty of gold rules out the price as the reason for the answer below.
  Resolve<IGoldService>().AddGold(1000);
  Salons().UpdateCurrent(2);
  EXPECT_FALSE(Upgrades().IsSalonUpgradable())
      << "the spots of a salon that was never placed have no records";
}

TEST_F(IdleSavesTest, ASpoiledDocumentIsTakenFromTheBackupWithEveryPurchaseItRecords) {
  Enter(5, 100);
  TapSpot("styling");
  TapDecoration(1);
  const std::string bought = Store::GetString("IdleSalonUpgrades");
  Resolve<IGoldService>().AddGold(1);  // a later save, so that the backup holds the purchase too
  host->Step();
  host.reset();
  // In turn: an object where a string is expected, an array, a string whose JSON has the wrong
  // type inside, and a string cut off midway. The same backup has to serve all four rounds.
  for (const char* spoil :
       {R"({"salonData": []})", "[]", R"("{\"salonData\":7}")", R"("{\"salonData\":[")"}) {
    SCOPED_TRACE(spoil);
    Json save = Json::Parse(data.Read("save.json"));
    save["IdleSalonUpgrades"] = Json::Parse(spoil);
    data.Write("save.json", save.Dump());
    Relaunch();
    EXPECT_EQ(Store::GetString("IdleSalonUpgrades"), bought);
    EXPECT_EQ(Upgrades().GetSalonProgress("Paris").x, 1);
    host.reset();
  }
}

TEST_F(IdleSavesTest, DamagedDocumentsWithoutABackupAreKeptAsideAndTheUnlocksRebuilt) {
  // There is no backup, and both documents are unreadable. The key damaged-1 is already taken, to
  // show that an older copy is not overwritten.
  const std::string damaged = Json(Json::Members{{"CurrentStage", 5},
                                                 {"idle_save_data", "{\"salonData\":["},
                                                 {"IdleSalonUpgrades", "[3]"},
                                                 {"idle_save_data.damaged-1", "older"},
                                                 {"IdleSalonCompletedParis", 1},
                                                 {"curr_salon_id", 1}})
                                  .Dump();
  WriteSave(damaged);
  Relaunch();
  EXPECT_EQ(Store::GetString("idle_save_data.damaged-1"), "older");
  EXPECT_EQ(data.Read("save.json.damaged-1"), damaged);
  // Two documents are damaged, but a single warning covers both.
  EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("set aside")).Times(1));
  // The unlocks are rebuilt from the stored completion: Paris is complete, so New York is open and
  // the stored index 1 holds, while Miami stays locked.
  EXPECT_EQ(Salons().CurrentSalonIndex(), 1);
  EXPECT_TRUE(Unlocks().IsSalonUnlocked(1));
  EXPECT_FALSE(Unlocks().IsSalonUnlocked(2));
}

TEST_F(IdleSavesTest, ARecordThatLocksWhatACompletionOpenedIsOverruled) {
  Enter(5, 0,
        {{"IdleSalonCompletedParis", 1},
         {"idle_save_data",
          R"({"salonData":[{"salonID":"Paris","isUnlocked":true},)"
          R"({"salonID":"NewYork","isUnlocked":false},{"salonID":"Miami","isUnlocked":false}]})"}});
  // The completion of Paris outranks the false in New York's record. New York has no completion,
  // so Miami remains locked.
  EXPECT_EQ(Salons().CurrentSalonIndex(), 1);
  EXPECT_TRUE(Unlocks().IsSalonUnlocked(1));
  EXPECT_FALSE(Unlocks().IsSalonUnlocked(2));
}

}  // namespace
}  // namespace tresses
