/*
 * Plays the accessory and customization parts of a stage through the real screens, and checks what
 * the customer wears, what is shown as chosen, and what happens to stars, gold and verdicts. The
 * fixture patches the configs down to one stage with the states under test, launches, and then
 * works by tapping buttons found in the scene and reading the result back from views and services.
 * The save carries over from one launch to the next within a test, and several tests rest on that:
 * a bought item, or a hint already followed, is checked by launching again. The last two tests
 * leave the screens alone and give faulty content to the stage check and the audit.
 */
#include "flow/requests/i_customer_requests_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "minigames/styling/accessories/accessory_buttons.hpp"
#include "minigames/styling/customization/customization_buttons.hpp"
#include "platform/audit.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/layout/rect.hpp"
#include "support/screens_test.hpp"

namespace tresses {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Stage, save and pointer go through the helpers here, so that a test body is left with picks and
// expectations. The static readers look at the live scene anew on each call and keep nothing
// between calls, so they can be used across a relaunch.
class AdornmentsTest : public ScreensTest {
 protected:
  static constexpr std::string_view kStage = "configs/stages/accessory_garden.json";

  /// Launches the game on the present save, and plays until `state`, its only one, is ready for the pointer.
  void Begin(std::string_view state) { BeginStates(fmt::format(R"(["{}"])", state)); }
  /// The same for a stage of these states.
  void BeginStates(std::string_view states) {
    Patch(kStage, fmt::format(R"({{"states": {}}})", states));
    Patch("configs/stages.json", fmt::format(R"({{"stages": ["{}"]}})", kStage));
    // The tests here save stage ids no higher than 2, so a list that holds just 1000 names none of
    // their stages.
    Patch("configs/idle.json", R"({"showBeforeStageIds": [1000]})");
    LaunchGame();
    // With a current stage id of 0 no start is requested here, and RunToState simply waits for the
    // launch to reach the state. With a higher id, as after SaveStageId, the stage is started by
    // hand first, or the wait would have nothing to wait for.
    if (Stages().CurrentStageId() > 0) Stages().StartCurrentStage();
    RunToState();
    // Half a second lets the screen settle after the state begins, so the first tap meets buttons
    // that are in place.
    host->Run(0.5f);
  }

  using ScreensTest::Tap;
  // This overload would hide the ones of the base class, which the using declaration above brings
  // back for calls such as Tap(kTryAgain). The run after the tap gives the views time to react
  // before the next line reads them.
  void Tap(const SceneObject& button) {
    host->Tap(ScreenBoundsOf(button).Center());
    host->Run(0.5f);
  }
  template <class T>
  void TapNumber(size_t index) {
    // The index follows the order of FindAll in the present scene, so for accessory buttons it
    // means the place within the tab that is open. A place beyond the end makes at() throw, which
    // fails the test.
    Tap(Scenes::FindAll<T>().at(index)->Owner());
  }

  /// The names of the pieces that the customer wears.
  static std::vector<std::string> Worn() {
    // A worn item is recognised by a renderer on an object named "Piece", and told by the name of
    // that object's parent. An item that was replaced but not removed would still be listed, so
    // ElementsAre with one name also proves that the earlier item is gone.
    std::vector<std::string> names;
    for (const auto& renderer : Customers().CurrentCustomer()->Owner().GetAllInChildren<MeshRenderer>()) {
      if (renderer->Owner().name == "Piece") names.push_back(renderer->Owner().Parent()->name);
    }
    return names;
  }
  /// The accessories whose buttons show them as chosen.
  static std::vector<std::string> AccessoriesShownAsChosen() {
    std::vector<std::string> chosen;
    for (const auto& button : Scenes::FindAll<AccessoryButtonView>()) {
      if (button->_imageSelected->IsActive()) chosen.push_back(button->Item().accesoryId);
    }
    return chosen;
  }
  /// The places of the customization buttons that show their item as chosen.
  static std::vector<size_t> CustomizationsShownAsChosen() {
    // Unlike the accessories, these are told by their place among the buttons and not by an id, so
    // expected values are indices such as 0u.
    std::vector<size_t> chosen;
    const auto buttons = Scenes::FindAll<CustomizationButtonView>();
    for (size_t place = 0; place < buttons.size(); ++place) {
      if (buttons[place]->_imageSelected->IsActive()) chosen.push_back(place);
    }
    return chosen;
  }
  static int Gold() { return Resolve<IGoldService>().GoldAmount(); }
  static int Stars() { return Resolve<IStarsService>().AmountCollectedOnStage(); }
};

TEST_F(AdornmentsTest, OnlyTheAccessoryThatIsWornAtTheEndIsJudged) {
  // The save of the first run is still there in the second. That is why the hint is expected with
  // endsRight true, which runs first, and not with endsRight false, when a pick has already been
  // made.
  for (const bool endsRight : {true, false}) {
    Begin("Accessory");
    std::string verdicts;
    Resolve<ICustomerRequestsService>().OnSuccess.Add(&listener, [&] { verdicts += "+"; });
    Resolve<ICustomerRequestsService>().OnFailure.Add(&listener, [&] { verdicts += "-"; });
    EXPECT_FALSE(At("Canvas/Accessories/Pass").IsActive());
    EXPECT_EQ(At("Canvas/Accessories/Tray/Hint").IsActive(), endsRight) << "until the first pick ever";

    // With endsRight true the loop goes false, true: tab 2 first, the bow clip, then tab 0, the
    // flower crown. The verdicts then read "-+" and all 3 stars stay. With endsRight false the
    // order turns round, giving "+-" and 2 stars, so a verdict is heard for both picks while the
    // star follows the last.
    for (const bool right : {!endsRight, endsRight}) {
      TapNumber<AccessoryTabButtonView>(right ? 0 : 2);
      TapNumber<AccessoryButtonView>(0);
    }
    Tap(At("Canvas/Accessories/Pass"));

    EXPECT_EQ(verdicts, endsRight ? "-+" : "+-");
    EXPECT_EQ(Stars(), endsRight ? 3 : 2);
    EXPECT_EQ(States().CurrentState(), EGameplayState::None);
    EXPECT_THAT(Worn(), ElementsAre(endsRight ? "FlowerCrown" : "BowClip"));
  }
}

TEST_F(AdornmentsTest, AButtonShowsAsChosenWhatTheCustomerWearsAndNothingOfTheLastOne) {
  using testing::IsEmpty;
  // Two states are needed, so that passing the accessories leads on to the customization within
  // one visit.
  BeginStates(R"(["Accessory", "Customization"])");
  for (const bool retried : {false, true}) {
    SCOPED_TRACE(retried ? "after a retry" : "the first visit");
    // Opening the tabs one after another leaves tab 2 open when the loop ends, which the first
    // pick below relies on.
    for (const size_t tab : {0, 1, 2}) {
      TapNumber<AccessoryTabButtonView>(tab);
      EXPECT_THAT(AccessoriesShownAsChosen(), IsEmpty()) << "tab " << tab;
    }
    EXPECT_THAT(Worn(), IsEmpty());
    // The flower crown that she asks for, and then, to be asked to try again, something else.
    TapNumber<AccessoryButtonView>(0);
    // The tap just made landed in tab 2 and put on its first item, the bow clip. Going to tab 0
    // and picking there shows that a pick from one tab replaces that of another.
    TapNumber<AccessoryTabButtonView>(0);
    TapNumber<AccessoryButtonView>(0);
    EXPECT_THAT(AccessoriesShownAsChosen(), ElementsAre("FlowerCrown"));
    EXPECT_THAT(Worn(), ElementsAre("FlowerCrown"));
    // Ending the first visit on the bow clip costs a star, which brings the offer to try again
    // that is tapped further down. The retry keeps the crown.
    if (!retried) {
      TapNumber<AccessoryTabButtonView>(2);
      TapNumber<AccessoryButtonView>(0);
      EXPECT_THAT(AccessoriesShownAsChosen(), ElementsAre("BowClip"));
    }
    Tap(At("Canvas/Accessories/Pass"));

    RunToState();
    host->Run(0.5f);
    TapNumber<CustomizationTypeView>(1);
    EXPECT_THAT(CustomizationsShownAsChosen(), IsEmpty());
    TapNumber<CustomizationButtonView>(0);
    EXPECT_THAT(CustomizationsShownAsChosen(), ElementsAre(0u));
    Tap(At("Canvas/Customization/Items/Pass"));

    // The second visit has shown what it is for by now, so the loop leaves before it waits for the
    // stage's end and taps the retry again.
    if (retried) break;
    SecondsUntil(Stages().OnStageFinished);
    EXPECT_EQ(Stars(), 2);
    Tap(kTryAgain);
    RunToState();
    host->Run(0.5f);
  }
}

TEST_F(AdornmentsTest, TheFirstHintPointsAtWhatTheFirstCustomerAsksFor) {
  Begin("Accessory");
  std::string verdicts;
  Resolve<ICustomerRequestsService>().OnSuccess.Add(&listener, [&] { verdicts += "+"; });
  Resolve<ICustomerRequestsService>().OnFailure.Add(&listener, [&] { verdicts += "-"; });
  const SceneObject& hint = At("Canvas/Accessories/Tray/Hint");
  ASSERT_TRUE(hint.IsActive());
  // The hint is matched by geometry: its centre has to lie within the bounds of a button on the
  // screen. No item is named, so the test holds whichever one is asked for.
  const auto pointedAt = [&](const auto& button) {
    return ScreenBoundsOf(button->Owner()).Contains(ScreenBoundsOf(hint).Center());
  };
  const auto buttons = Scenes::FindAll<AccessoryButtonView>();
  const auto button = std::find_if(buttons.begin(), buttons.end(), pointedAt);
  // This must stop the test, because the iterator is dereferenced on the next line.
  ASSERT_NE(button, buttons.end()) << "the hint stands over no item";
  Tap((*button)->Owner());
  // The verdict is there straight after the pick, before any tap on Pass.
  EXPECT_EQ(verdicts, "+");
  EXPECT_FALSE(hint.IsActive());
}

TEST_F(AdornmentsTest, AnAccessoryIsPaidForOnceAndOnlyWithGoldEnough) {
  // From 70 gold, item 2 takes 40 and leaves 30. Item 3 costs more than that, so it shows the lack
  // of cash, and tapping it changes neither the gold nor what is worn.
  WriteSave(R"({"Gold_Amount": 70})");
  Begin("Accessory");
  TapNumber<AccessoryTabButtonView>(1);
  TapNumber<AccessoryButtonView>(2);
  EXPECT_TRUE(Scenes::FindAll<AccessoryButtonView>().at(3)->_noCash->IsActive());
  TapNumber<AccessoryButtonView>(3);
  EXPECT_EQ(Gold(), 30);
  EXPECT_THAT(Worn(), ElementsAre("PearlBand"));

  // The save is not written again, so this launch starts with the 30 gold and the bought band.
  // Picking it must leave the 30 as they are.
  Begin("Accessory");
  TapNumber<AccessoryTabButtonView>(1);
  EXPECT_FALSE(Scenes::FindAll<AccessoryButtonView>().at(2)->isLocked);
  TapNumber<AccessoryButtonView>(2);
  EXPECT_EQ(Gold(), 30);
  EXPECT_THAT(Worn(), ElementsAre("PearlBand"));
}

TEST_F(AdornmentsTest, PiecesWornInTheHairAreShownInHersAndTheRestAlone) {
  // Gathers the picture paths of the open tab's buttons, in button order. It is a lambda called
  // afresh after each tab change, since the buttons differ by tab.
  const auto icons = [] {
    std::vector<std::string> paths;
    for (const auto& button : Scenes::FindAll<AccessoryButtonView>())
      paths.emplace_back(button->_itemImage->picture.Path());
    return paths;
  };
  Begin("Accessory");
  TapNumber<AccessoryTabButtonView>(1);
  EXPECT_THAT(
      icons(),
      ElementsAre("pictures/looks/poppy/copper/satin_band.png", "pictures/looks/poppy/copper/bow_band.png",
                  "pictures/looks/poppy/copper/pearl_band.png", "pictures/looks/poppy/copper/cat_ears.png"));
  // The tab itself carries the same kind of picture, here that of the second item in its tray.
  EXPECT_EQ(Scenes::FindAll<AccessoryTabButtonView>().at(1)->_icon->picture.Path(),
            "pictures/looks/poppy/copper/bow_band.png");
  TapNumber<AccessoryTabButtonView>(2);
  EXPECT_THAT(icons(), Contains("pictures/adornments/heart_clips.png"));
}

TEST_F(AdornmentsTest, ACustomizationReplacesTheLastStaysOnAndIsKeptOnceBought) {
  WriteSave(R"({"Gold_Amount": 70})");
  for (int launch = 0; launch < 2; ++launch) {
    Begin("Customization");
    TapNumber<CustomizationTypeView>(1);
    EXPECT_EQ(Cameras().CurrentState()->stateId, "CustomizationChokers");
    // The three picks come without a Pass between them, so each has to take off the one before.
    // Only the last, the pearl choker, may be left on her.
    for (const size_t item : {0, 2, 3}) TapNumber<CustomizationButtonView>(item);
    Tap(At("Canvas/Customization/Items/Pass"));

    // Both launches must end on 20 gold. The first spends 50 of the 70; the second repeats the
    // same taps on the kept save and must spend nothing.
    EXPECT_EQ(Gold(), 20);
    EXPECT_THAT(Worn(), ElementsAre("PearlChoker"));
    EXPECT_EQ(Scenes::FindAll<CustomizationItemView>().at(0)->Owner().Parent()->name, "Neck");
    EXPECT_EQ(Resolve<ICustomizationService>().SelectedItem(), nullptr);
    EXPECT_EQ(Stars(), 3);
  }
}

TEST_F(AdornmentsTest, ACustomizationTypeOpensAtItsLevel) {
  Patch("configs/customization/face_gems.json", R"({"unlockLevel": 2})");
  // The level asked for is 2, so the same tap leaves the items closed at stage 1 and opens them at
  // stage 2, which covers both sides of the limit.
  for (const int stageId : {1, 2}) {
    SaveStageId(stageId);
    Begin("Customization");
    TapNumber<CustomizationTypeView>(2);
    EXPECT_EQ(At("Canvas/Customization/Items").IsActive(), stageId == 2);
  }
}

TEST_F(AdornmentsTest, AStageMustOfferAFreeAccessoryAndTheOneAskedFor) {
  StartEngine();
  const auto config = LoadAsset<AccessoriesConfig>("configs/accessories.json");
  const auto stage = LoadAsset<StageConfig>(kStage);
  // Reads config and stage by reference, so each call judges them as last edited. The edits below
  // are made to the loaded assets and add up.
  const auto check = [&] { config->CheckStage(*stage, Checker("stage", "")); };
  EXPECT_NO_THROW(check());
  stage->accessoriesTypes = {stage->accessoriesTypes.back()};  // the clips: free ones, but no flowers
  EXPECT_THAT(check, ThrowsMessage<ContentError>(HasSubstr("that is asked for")));
  // The crown is now the one free accessory, and the stage, cut down to the clips, does not offer
  // it. The request is still unmet as well, so a message about the free accessory shows that this
  // check comes first.
  config->defaultUnlockedAccessories = {"FlowerCrown"};
  EXPECT_THAT(check, ThrowsMessage<ContentError>(HasSubstr("a free accessory")));
}

TEST_F(AdornmentsTest, TheAuditRefusesAnItemIdThatWouldShareASavedKey) {
  constexpr auto kChoker = "configs/customization/items/pearl_choker.json";
  // Each case keeps the changes of those before it, so each is told by its id.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {kChoker, R"({"itemID": "SatinBand"})", R"(another item has the id "SatinBand")"},
      {kChoker, R"({"itemID": "AccessoryTut"})", R"("AccessoryTut" is one of the game's own saved keys)"},
      {"configs/accessories/bands.json",
       R"({"items": [{"accesoryId": "Bangs_Side_Wispy", "model": "models/adornments/satin_band.glb",
                      "icon": "pictures/adornments/satin_band.png"}]})",
       R"(another item has the id "Bangs_Side_Wispy")"},
  };
  // The engine starts after each patch, so that the audit reads the changed content. The ids clash
  // across kinds of item: a choker with a band, then with a key of the game, and a band with a
  // hair style part.
  for (const auto& [path, changes, fault] : cases) {
    Patch(path, changes);
    StartEngine();
    EXPECT_THAT(ContentAudit::Run(), testing::Contains(HasSubstr(fault))) << changes;
  }
}

}  // namespace
}  // namespace tresses
