/*
 * Checks how a stage runs through its states: the waits between them, wins and failures, delayed
 * calls and a state that has no game. The fixture patches the content, launches the visit and
 * notes each state event together with the counts of games begun and ended. Tests then win or fail
 * states by hand and compare the waits, the notes or the counts.
 */
#include "support/visit_test.hpp"

namespace tresses {
namespace {

using testing::ElementsAre;

class GameplayStatesTest : public VisitTest {
 protected:
  std::vector<std::string> events;

  /// Only the second state ties the hair.
  GameplayStatesTest() {
    // The patches must come before the launch at the end of this block, which is when the visit
    // takes them up.
    PatchStage(0, R"({"states": ["HairCutting", "KTipExtension", "HairColoring"]})");
    Patch("configs/hair_tying.json",
          R"({"hairTypesInStates": [{"type": "Lifted", "state": "KTipExtension"}]})");
    // Each wait has its own source: the first state takes 0.5 despite its custom 9, the second
    // takes 4 because it ties the hair, and the third takes its custom 1.5.
    Patch("configs/gameplay_states.json", R"({"enterFirstStateDelay": 0.5, "tyingHairDelay": 4,
        "customEnterStateDelays": [{"state": "HairCutting", "delay": 9}, {"state": "HairColoring", "delay": 1.5}],
        "customEndGameOnStateDelays": [{"state": "HairColoring", "delay": 3}]})");
    LaunchVisit();

    const auto note = [this](const std::string& name) {
      // The counts are read when the event is raised, so "started" with 1/0 proves that the game
      // had begun before listeners heard of it.
      return [this, name](EGameplayState state) {
        events.push_back(fmt::format("{} {} {}/{}", name, EnumName(state), game.begun, game.ended));
      };
    };
    States().OnStatePending.Add(&listener, note("pending"));
    States().OnStateStarted.Add(&listener, note("started"));
    States().OnStateFinished.Add(&listener, note("finished"));
    States().OnAllStatesFinished.Add(&listener, [this] { events.push_back("all"); });
  }
};

TEST_F(GameplayStatesTest, PlaysTheStatesInOrderWithTheirWaitsAndIgnoresWinsBetweenThem) {
  SecondsUntil(Customers().OnCustomerSatDown);
  for (const float wait : {0.5f, 4.0f, 1.5f}) {
    // No state is running yet, so this win must change neither the wait nor the events.
    States().WinCurrentState();
    EXPECT_THAT(SecondsUntil(States().OnStateStarted), TakesSeconds(wait));
    States().WinCurrentState();
  }
  // The last state is already won; one more win must not add to the list.
  States().WinCurrentState();
  EXPECT_THAT(SecondsUntil(Stages().OnStageFinished), TakesSeconds(3));
  EXPECT_THAT(events,
              ElementsAre("pending HairCutting 0/0", "started HairCutting 1/0", "finished HairCutting 1/1",
                          "pending KTipExtension 1/1", "started KTipExtension 2/1",
                          "finished KTipExtension 2/2", "pending HairColoring 2/2",
                          "started HairColoring 3/2", "finished HairColoring 3/3", "all"));
}

TEST_F(GameplayStatesTest, AFailureEndsTheStageAtOnceAndARestartBeginsWithTheFirstState) {
  std::optional<bool> outcome;
  Stages().OnStageFinished.Add(&listener, [&](int, bool success) { outcome = success; });
  RunToState();
  States().FailCurrentState();
  EXPECT_EQ(outcome, false);
  // Six seconds exceed the four-second wait for the second state, so a stage that went on would
  // have begun another game.
  host->Run(6);
  EXPECT_EQ(game.begun, 1);

  Stages().RestartPreviousStage();
  RunToState();
  EXPECT_EQ(States().CurrentState(), EGameplayState::HairCutting);
  EXPECT_EQ(States().PreviousState(), EGameplayState::None);
}

TEST_F(GameplayStatesTest, ADelayedCallRunsOnlyWhileTheStateThatScheduledItLasts) {
  std::vector<std::string> calls;
  // Scheduled before a state runs, so it must be gone by the time the first one starts.
  States().DelayInState(6, [&] { calls.push_back("before any state"); });
  RunToState();
  States().DelayInState(1, [&] { calls.push_back("in time"); });
  States().DelayInState(7, [&] { calls.push_back("during the next state"); });
  // The first state is won after 2 s and the next starts 4 s later. The call due at 7 s therefore
  // falls into the second state, which lasts until the check at 8 s.
  host->Run(2);
  States().WinCurrentState();
  host->Run(6);
  ASSERT_EQ(States().CurrentState(), EGameplayState::KTipExtension);
  EXPECT_THAT(calls, ElementsAre("in time"));
}

TEST_F(GameplayStatesTest, AStateWithoutAGameIsPassedOverSoThatTheStageStillEnds) {
  PatchStage(0, R"({"states": ["HairCurling", "HairCutting"]})");
  // Replaces the visit that the fixture has launched with one that uses the new states.
  LaunchVisit();
  RunToState();
  EXPECT_EQ(States().CurrentState(), EGameplayState::HairCutting);
  EXPECT_EQ(States().PreviousState(), EGameplayState::HairCurling);
  EXPECT_THAT(log.warnings, testing::Contains("HairCurling has no mini-game, and is passed over"));
  States().WinCurrentState();
  SecondsUntil(Stages().OnStageFinished);
  EXPECT_EQ(game.begun, 1);
  // Nor has it an icon, which the strip reports.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("HairCurling has no icon")));
}

}  // namespace
}  // namespace tresses
