/*
 * Plays the interludes between customers as a player would, by tapping controls and letting
 * simulated time run, then checks services, scenes and stored values. Enter launches from a save
 * with the given stage id and gold; the fixture puts interludes before stage ids 1, 5 and 6, while
 * id 2 opens in the main menu. InterludeTest and CompletionTest are two names for one fixture, the
 * second used for a progress bar that fills up. Much here unfolds over time, so the waits between
 * taps are part of each scenario.
 */
#include "core/timer/timer.hpp"
#include "flow/camera/camera_config.hpp"
#include "idle/ascension/idle_ascension_item_button_view.hpp"
#include "idle/idle_test.hpp"
#include "support/allocation_counter.hpp"

namespace tresses {
namespace {

using testing::HasSubstr;
using InterludeTest = IdleTest;

// Walks the first interlude in order: greeting, naming, second dialogue, one purchase, last
// dialogue, next customer. The checks on the way also cover what is still withheld, since a
// control that opened early would let the player skip a step.
TEST_F(InterludeTest, ANewPlayerIsLedFromTheGreetingBackToTheChair) {
  Enter(1, 100);
  EXPECT_FALSE(Scenes::IsLoaded("Studio"));
  HearOut();
  Tap("Idle/Naming/Dialog/Names/RosyLocks");
  EXPECT_EQ(Store::GetInt("SalonName"), 1);
  EXPECT_EQ(Cameras().CurrentState()->stateId, "SalonName");
  EXPECT_FALSE(Spot("styling").IsShown());
  EXPECT_THAT(SecondsUntil(Narration().OnDialogueStarted), testing::FloatNear(3, 0.1f));
  HearOut();
  EXPECT_TRUE(Spot("styling").ftue->IsActive());
  EXPECT_FALSE(Spot("floor").IsShown());

  TapSpot("styling");
  host->Run(3);
  EXPECT_FALSE(CanTap(kClose)) << "until something is bought";
  TapDecoration(2);
  // The second decoration costs 60, so 100 gold becomes 40.
  EXPECT_EQ(Gold(), 40);
  Tap(kClose);
  host->Run(3);
  EXPECT_FALSE(Shown("Idle/Hud/Panel").IsActive()) << "until the last dialogue is over";
  HearOut();
  SecondsUntil([] { return Shown("Idle/Hud/Panel/NextCustomer/Hint").IsActive(); });
  Tap(kNextCustomer);

  host->Step();
  EXPECT_TRUE(Scenes::IsLoaded("Studio") && !Scenes::IsLoaded("Salons"));
  EXPECT_TRUE(IsOpen("MainMenu") && !IsOpen("Idle"));
  // Adding the two flags lets one check cover both, 1 + 1.
  EXPECT_EQ(Store::GetInt("idle_ftue_done") + Store::GetInt("ftue_next_customer"), 2);
  LaunchVisit();
  EXPECT_FALSE(Idle().IsPlaying()) << "an interlude that was ended stays ended after a restart";
}

TEST_F(InterludeTest, TheFirstInterludeInALaterSalonStillEndsWithTheWayOut) {
  // A save whose stage id was lost replays the first interlude in the salon that it has reached, whose spots
  // have no part in the greeting.
  for (const int lastUnlocked : {1, 2}) {
    SCOPED_TRACE(lastUnlocked);
    std::string records;
    int index = 0;
    for (const std::string_view salon : {"Paris", "NewYork", "Miami"}) {
      // With lastUnlocked 1 this marks Paris and NewYork true and Miami false. A bool is formatted
      // as true or false, which is valid JSON without quotes.
      records += fmt::format(R"({}{{"salonID":"{}","isUnlocked":{}}})", index == 0 ? "" : ",", salon,
                             index <= lastUnlocked);
      ++index;
    }
    Enter(1, 0, {{"idle_save_data", fmt::format(R"({{"salonData":[{}]}})", records)}});
    EXPECT_EQ(Salons().CurrentSalonIndex(), lastUnlocked);
    // The condition acts as well as asks: when polled it taps a dialogue on or picks a name, so
    // the test need not know in which order they come. It ends once the way out can be tapped.
    SecondsUntil([&] {
      if (IsOpen("IdleDialogue")) host->Tap({270, 140});
      if (CanTap("Idle/Naming/Dialog/Names/RosyLocks")) Tap("Idle/Naming/Dialog/Names/RosyLocks");
      return CanTap(kNextCustomer);
    });
    EXPECT_FALSE(Upgrades().IsOnboarding());
    Tap(kNextCustomer);
    host->Step();
    EXPECT_TRUE(IsOpen("MainMenu") && !Idle().IsPlaying());
  }
}

TEST_F(InterludeTest, TheFirstWindowLetsAPlayerWithoutGoldGo) {
  // With 0 gold nothing can be bought, so a window that insisted on a purchase, as it does for a
  // player with 100, would never let this one leave.
  Enter(1, 0);
  PlayToTheEnd(0);
  EXPECT_EQ(Upgrades().GetSalonProgress("Paris").x, 0);
}

TEST_F(InterludeTest, ATapHurriesALineAndOnlyTheNextGoesOn) {
  Enter(1, 0);
  SecondsUntil(Narration().OnDialogueStarted);
  const Label& line = Shown("Idle/Dialogue/Box/Text").Require<Label>();
  host->Run(0.25f);
  // A quarter of a second reveals about 15 characters, roughly 60 a second; the tolerance accepts
  // 13 to 17.
  EXPECT_NEAR(line.visibleCharacters, 15, 2);

  // The first tap completes the line but stays at step 0. The second finds the line complete and
  // moves on to step 1.
  host->Tap({270, 500});
  EXPECT_LT(SecondsUntil([&] { return line.visibleCharacters >= line.CharacterCount(); }), 0.2f);
  EXPECT_EQ(Narration().DialogueStep(), 0);
  host->Tap({270, 500});
  EXPECT_EQ(Narration().DialogueStep(), 1);
}

TEST_F(InterludeTest, TheMenusMapButtonLeadsThereAndEndingTwiceDoesNothing) {
  SaveStageId(2);
  LaunchVisit();
  int spawns = 0;
  Stages().OnStageSpawned.Add(&listener, [&] { ++spawns; });
  // No interlude is running yet, so ending one must neither draw the curtain nor store the first
  // interlude as done.
  Idle().EndIdle();
  EXPECT_FALSE(IsOpen("Curtain") || Store::HasKey("idle_ftue_done"));

  Tap("MainMenu/Map");
  Tap(kNextCustomer);
  // The button has already ended the interlude. A second end must not spawn another stage, so the
  // count stays at 1.
  Idle().EndIdle();
  EXPECT_EQ(spawns, 1);
}

TEST_F(InterludeTest, APendingDelayOutlivesTheScenesThatComeAndGo) {
  SaveStageId(2);
  LaunchVisit();
  std::string called;
  Timer::Delay(60, [&] { called += "visit "; });
  Tap("MainMenu/Map");
  const float toSalons =
      SecondsUntil([] { return Scenes::IsLoaded("Salons") && !Scenes::IsLoaded("Studio"); });
  Timer::Delay(30, [&] { called += "salons "; });
  Tap(kNextCustomer);
  const float toStudio =
      SecondsUntil([] { return !Scenes::IsLoaded("Salons") && Scenes::IsLoaded("Studio"); });
  // Guards the expected order. The salon timer is due at toSalons + 30, which is before 60 only if
  // toSalons is under 30; with toStudio also inside that limit, both timers are still pending when
  // the last scene change is over.
  ASSERT_LT(toSalons + toStudio, 30);
  host->Run(60);
  EXPECT_EQ(called, "salons visit ");
}

TEST_F(InterludeTest, TheNarratorDoesNotFollowAPlayerWhoLeavesEarly) {
  Enter(1, 0);
  // The case under test is this gap: a dialogue has been chosen but its window has not opened.
  // Leaving now must cancel the opening that is still to come.
  ASSERT_TRUE(Narration().CurrentDialogue() && !IsOpen("IdleDialogue"));
  Idle().EndIdle();
  host->Run(3);
  EXPECT_FALSE(IsOpen("IdleDialogue"));
}

TEST_F(InterludeTest, ArrowsAndTheMapStepThroughTheNeighbourhood) {
  Enter(5, 1000);
  // The next salon is placed beside the current one, but not the one after it. Further on,
  // reaching Miami takes Paris out again.
  EXPECT_TRUE(IsPlaced("NewYork") && !IsPlaced("Miami"));
  // Held across the trip to Miami and back, to show at the end that Paris returns with the same
  // spot object and not a new one.
  const Ref parisSpot = Spot("floor");
  Tap(kNextSalon);
  host->Run(2);
  EXPECT_EQ(TextOf("Idle/Hud/Panel/Locked/Message"), "Complete all the objectives in Paris to  unlock");
  EXPECT_FALSE(parisSpot->IsShown() || Spot("floor").IsShown() || Shown("Idle/Hud/Progress").IsActive());
  Tap(kNextSalon);
  host->Run(2);
  EXPECT_TRUE(IsPlaced("Miami") && !IsPlaced("Paris"));
  EXPECT_FALSE(CanTap(kNextSalon));

  Tap(kMap);
  EXPECT_EQ(TextOf("Idle/Map/Salons/Salon/Unlocked/Bar/Count"), "0/5");
  TapSalonOnMap(0);
  EXPECT_EQ(&Spot("floor"), parisSpot.Get());
  EXPECT_TRUE(IsPlaced("Paris") && !IsPlaced("Miami"));
  // Lets the move back to Paris settle, so that the second measured next holds only resting
  // frames, which must not allocate.
  host->Run(4);

  const size_t allocations = AllocationCount();
  host->Run(1);
  EXPECT_EQ(AllocationCount(), allocations);
}

TEST_F(InterludeTest, ANewSignReplacesTheOldOneOnEverySalon) {
  Enter(5, 0, {{"SalonName", 2}});
  Salons().LoadSavedName();
  EXPECT_EQ(Store::GetInt("SalonName"), 2) << "though no name was chosen in this run";
  Salons().SelectSalonName(1);
  Tap(kNextSalon);
  // Inactive signs are included because a salon that is out of view must carry the new name too.
  const auto signs = Scenes::FindAll<IdleSalonNameView>(EInclude::InactiveToo);
  ASSERT_EQ(signs.size(), 3);
  for (const auto& sign : signs) EXPECT_EQ(sign->_nameId, 1);
}

using CompletionTest = IdleTest;

TEST_F(CompletionTest, AFullBarLeadsThroughThePraiseAndTheMapToNewYork) {
  // Four purchases leave the bar one short of its five, so the next one fills it.
  Enter(5, 1000, {Purchases(4)});
  TapSpot("styling");
  TapDecoration(1);
  TapDecoration(2);  // a purchase too many must not undo the completion
  HearOut();
  EXPECT_FALSE(IsOpen("IdleUpgrades") || CanTap("Idle/Map/Back"));
  EXPECT_EQ(Store::GetInt("IdleSalonCompletedParis"), 1);
  EXPECT_THAT(Store::GetString("idle_save_data"), HasSubstr(R"({"salonID":"NewYork","isUnlocked":true})"));

  const auto entries = Scenes::FindAll<IdleAscensionItemButtonView>();
  EXPECT_TRUE(entries.at(1)->_lockPanel->IsOpened());
  // The map first shows New York locked and opens it within 1.3 seconds, while Miami, entry 2,
  // stays locked.
  host->Run(1.3f);
  EXPECT_TRUE(entries.at(1)->_unlockPanel->IsOpened() && entries.at(2)->_lockPanel->IsOpened());
  TapSalonOnMap(1);
  HearOut();
  Tap(kPreviousSalon);
  Tap(kNextSalon);
  EXPECT_FALSE(Narration().CurrentDialogue()) << "neither the praise nor the welcome comes twice";
}

TEST_F(CompletionTest, BelongsToTheSalonWhoseBarFilledWheneverThePlayerStepsAway) {
  // The three waits put the player's departure at different points between closing the window and
  // the completion. Whichever it is, Paris must get the completion and New York the unlock.
  for (const float secondsLater : {0.1f, 1.5f, 2.6f}) {
    SCOPED_TRACE(secondsLater);
    Enter(5, 1000, {Purchases(4)});
    TapSpot("styling");
    TapDecoration(1);
    Tap(kClose);
    host->Run(secondsLater);
    Salons().MoveToNextSalon();
    host->Run(5);
    // If the praise is not already under way in the next salon, it waits in Paris, so the test
    // goes back to hear it.
    if (!Narration().CurrentDialogue()) Tap(kPreviousSalon);
    HearOut();
    EXPECT_TRUE(IdleSalonCompletion::IsStored("Paris") && !IdleSalonCompletion::IsStored("NewYork"));
    EXPECT_EQ(Unlocks().LastUnlockedSalonIndex(), 1);
  }
}

TEST_F(CompletionTest, ASpotThatWasOpenedMeanwhileDoesNotFollowToTheNextSalon) {
  Enter(5, 1000, {Purchases(4)});
  TapSpot("styling");
  TapDecoration(1);
  Tap(kClose);
  Salons().OpenStaticWindow();  // its button is there for a moment before the bar bounces
  SecondsUntil(Salons().OnSalonProgressComplete);
  TapSalonOnMap(0);
  TapSpot("styling");
  ASSERT_TRUE(IsOpen("IdleUpgrades"));

  HearOut();
  TapSalonOnMap(1);
  EXPECT_FALSE(IsOpen("IdleUpgrades")) << "it would book Paris's decorations to New York";
  HearOut();
  Tap(kNextCustomer);
}

TEST_F(CompletionTest, TheLastSalonKeepsItsWindowAndOpensNoMap) {
  // Only Miami has records, with four purchases, so the game starts there and one more fills the
  // bar. No salon follows that could be unlocked, hence no map; the panel with the way out returns
  // once the window is closed.
  Enter(5, 1000,
        {{"idle_save_data", R"({"salonData":[{"salonID":"Miami","isUnlocked":true}]})"},
         {"IdleSalonUpgrades", R"({"salonData":[{"salonID":"Miami","upgradedCount":4}]})"}});
  TapSpot("floor");
  TapDecoration(1);
  HearOut();
  host->Run(3);
  EXPECT_TRUE(IdleSalonCompletion::IsStored("Miami"));
  EXPECT_FALSE(IsOpen("IdleMap") || Shown("Idle/Hud/Panel").IsActive());
  Tap(kClose);
  Tap(kNextCustomer);
}

TEST_F(CompletionTest, ABarThatFillsASecondTimeGivesTheHudBack) {
  // The completion is already stored although the count says four, so the bar fills again. Without
  // the praise and map of a first completion, the panel still has to come back, or the player
  // could not leave.
  Enter(5, 1000, {Purchases(4), {"IdleSalonCompletedParis", 1}});
  TapSpot("styling");
  TapDecoration(1);
  Tap(kClose);
  SecondsUntil(Salons().OnSalonProgressComplete);
  Tap(kNextCustomer);
  EXPECT_FALSE(Idle().IsPlaying());
}

}  // namespace
}  // namespace tresses
