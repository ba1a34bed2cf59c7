/*
 * Drives the stage service through spawning, starting, finishing, skipping and restarting, and
 * compares the events it raises with the expected order. Listen fills the shared list of events,
 * and it is called after a launch so that the launch's own spawn stays out of the list. Saved ids
 * and patches have to be in place before LaunchVisit, which reads them. The last two tests leave
 * the event list aside: one patches content and runs the audit, the other picks records by
 * hairstyle.
 */
#include <algorithm>
#include <limits>

#include "platform/audit.hpp"
#include "platform/content/content.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/controls/button.hpp"
#include "support/visit_test.hpp"

namespace tresses {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StagesTest : public VisitTest {
 protected:
  // Events in the order they came, each with its stage id, such as "won 4" or "spawned 1". A new
  // launch does not empty the list.
  std::vector<std::string> events;

  void Listen() {
    const auto note = [this](std::string name) {
      // The name is captured by value because the parameter is gone by the time the event is
      // raised.
      return [this, name](int stageId) { events.push_back(fmt::format("{} {}", name, stageId)); };
    };
    Stages().OnStageSpawned.Add(&listener, note("spawned"));
    Stages().OnStageStarted.Add(&listener, note("started"));
    Stages().OnStageSkipped.Add(&listener, note("skipped"));
    Stages().OnStageFinished.Add(&listener, [this](int stageId, bool success) {
      events.push_back(fmt::format("{} {}", success ? "won" : "failed", stageId));
    });
  }
};

TEST_F(StagesTest, OnlyTheFirstStageStartsByItselfAndTheIdSurvivesARestart) {
  LaunchVisit();
  EXPECT_EQ(Customers().CurrentPath()->id, "DeskToGameplay");
  Listen();
  Stages().IncrementCurrentStageId();
  Stages().ProgressStage();
  host->Step();
  // There is no "started 1" after the spawn: a later stage waits for StartCurrentStage, while
  // stage 0 needs no such call.
  EXPECT_THAT(events, ElementsAre("spawned 1"));

  // The second launch takes its id from the save, and she is still on her way to the desk because
  // nothing has started stage 1.
  LaunchVisit();
  EXPECT_EQ(Stages().CurrentStageId(), 1);
  EXPECT_EQ(Customers().CurrentPath()->id, "SpawnToDesk");
}

TEST_F(StagesTest, AStageWhoseFilesHaveYetToComeIsSpawnedOnceTheyHave) {
  LaunchVisit();
  Listen();
  // While a file is awaited, ProgressStage has to hold the spawn back. Five frames without an
  // event show that it really waits and is not just a frame late.
  Content::Get().Await("pictures/later.png", 1);
  Stages().IncrementCurrentStageId();
  Stages().ProgressStage();
  for (int frame = 0; frame < 5; ++frame) host->Step();
  EXPECT_THAT(events, ElementsAre());
  EXPECT_TRUE(Content::IsWaiting());

  // The arrival alone releases the spawn in the next frame; ProgressStage is not called again.
  Content::Get().Arrive("pictures/later.png");
  host->Step();
  EXPECT_THAT(events, ElementsAre("spawned 1"));
  EXPECT_FALSE(Content::IsWaiting());
}

TEST_F(StagesTest, TheSetStartsOverAndTheIdStaysWithinItsType) {
  // A negative id in the save is raised to 0 and does not count as a loop.
  SaveStageId(-3);
  LaunchVisit();
  EXPECT_EQ(Stages().CurrentStageId(), 0);
  EXPECT_FALSE(Stages().HasGameLooped());

  // An id past the end wraps around the set: with 10 stages, id 12 plays the stage at index 2.
  SaveStageId(static_cast<int>(Resolve<StagesSet>().stages.size()) + 2);
  LaunchVisit();
  EXPECT_EQ(Stages().CurrentStage(), Resolve<StagesSet>().stages[2]);
  EXPECT_TRUE(Stages().HasGameLooped());

  // Adding one to the largest int would overflow, so a skip there has to leave the saved id as it
  // is.
  SaveStageId(std::numeric_limits<int>::max());
  LaunchVisit();
  Stages().SkipCurrentStage();
  EXPECT_EQ(Store::GetInt("CurrentStage"), std::numeric_limits<int>::max());
}

TEST_F(StagesTest, PlaysTheNamedSetOrElseTheFirst) {
  // Set ids are compared with case: "control" does not match "Control", so the first set, "A", is
  // played.
  for (const auto& [wanted, played] : {std::pair{"Control", "Control"}, {"control", "A"}}) {
    Patch("configs/game.json", fmt::format(R"({{"stages": {{"currentSetId": "{}", "stagesSets": [
        {{"setId": "A", "stages": ["configs/stages/02_amara.json"]}}, "configs/stages.json"]}}}})",
                                           wanted));
    LaunchVisit();
    EXPECT_EQ(Resolve<StagesSet>().setId, played);
  }
}

TEST_F(StagesTest, AStageFinishesOnceAndRestartsOnceUntilItHasFinishedAgain) {
  SaveStageId(4);
  LaunchVisit();
  EXPECT_THAT(log.infos, Contains(HasSubstr("rate-us")));
  Listen();
  // The success is due in 2 seconds. The failure asked for meanwhile must neither replace it nor
  // finish the stage sooner, and the success asked for afterwards must not finish it again.
  Stages().FinishStageSuccess(2);
  Stages().FinishStageFailure(0);
  EXPECT_THAT(SecondsUntil(Stages().OnStageFinished), TakesSeconds(2));
  Stages().FinishStageSuccess(0);

  Stages().RestartPreviousStage();
  // The second restart has no finished stage to go back to, so it adds no second pair of "spawned
  // 4" and "started 4".
  Stages().RestartPreviousStage();
  EXPECT_TRUE(Stages().StageRestarted());
  Stages().FinishStageFailure(0);
  EXPECT_FALSE(Stages().StageRestarted());
  EXPECT_THAT(events, ElementsAre("won 4", "spawned 4", "started 4", "failed 4"));
  // Each spawn of stage 4 asks for the popup, the replay's too.
  EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "SDK: rate-us popup"), 2);
}

// The first stage starts by itself and a restart starts its stage too, so two starts could meet
// here. A second one would show as another "started 0" or as the warning about the state.
TEST_F(StagesTest, ARetryOfTheFirstStageStartsItOnce) {
  LaunchVisit();
  Listen();
  Stages().FinishStageSuccess(0);
  Stages().RestartPreviousStage();
  EXPECT_THAT(events, ElementsAre("won 0", "spawned 0", "started 0"));
  EXPECT_THAT(log.warnings, Not(Contains(HasSubstr("already in this state"))));
}

TEST_F(StagesTest, TheSkipButtonShowsAtTheSecondFailureAndLeadsToTheNextStage) {
  SaveStageId(1);
  LaunchVisit();
  SceneObject& skip = Spawn(R"({"components": {"CanvasGroup": {}, "Button": {}, "SkipStageButton": {}}})");
  Stages().FinishStageFailure(0);
  // The button is there from the start but transparent; one failure is not enough to show it.
  EXPECT_EQ(skip.Require<CanvasGroup>().alpha, 0);
  Stages().RestartPreviousStage();
  Stages().FinishStageFailure(0);
  EXPECT_EQ(skip.Require<CanvasGroup>().alpha, 1);

  Listen();
  // Raises the click directly, so neither the layout nor the pointer plays a part.
  skip.Require<Button>().OnClick.Raise();
  EXPECT_THAT(events, ElementsAre("skipped 1", "spawned 2"));
  // The reaction that the failed stage had armed is not played by the next customer.
  SecondsUntil(Customers().OnCustomerReachedStart);
  EXPECT_EQ(Customers().CurrentPath()->id, "SpawnToDesk");
}

TEST(StageContentTest, TheAuditReportsStagesThatCannotBePlayedAndIdsThatNameNothing) {
  constexpr auto kStage = "configs/stages/01_mia.json";
  // The patched file, the changes to it, and a piece of the message that the audit must give.
  // Other messages may stand beside it, since one change can break several rules.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {kStage, R"({"states": []})", "states: a stage needs at least one state"},
      {kStage, R"({"states": ["HairCurling"]})", "states: HairCurling has no mini-game"},
      {kStage, R"({"states": ["HairExtensionPath", "HairExtensionPath"]})", "stands twice"},
      {kStage, R"({"hairFinal": "configs/hair/styles/lifted_bun.json"})", "must be a final style"},
      {kStage, R"({"finalHairStyles": ["Mullet", "Rose_Side_Waves"]})",
       R"(finalHairStyles[0]: there is no HairBaseConfig "Mullet")"},
      {"configs/gameplay_states.json", R"({"states": []})", R"(no GameplayStateData "HairExtensionPath")"},
      {"configs/camera/hair_reveal.json", R"({"stateId": "Reveal"})",
       R"(the game's code: there is no CameraStateConfig "HairReveal")"},
      {"templates/windows/comparison.json", R"({"components": {"Window": {"id": "Result"}}})",
       R"(the game's code: there is no Window "Comparison")"},
  };
  // A fixture that can be created by hand, once for each case, so that no patch is carried over
  // into the next case.
  struct Audit : GameTest {
    std::vector<std::string> With(const char* path, const char* changes) {
      Patch(path, changes);
      StartEngine();
      return ContentAudit::Run();
    }
    // GoogleTest leaves TestBody pure virtual, so the struct could not be instantiated without
    // this.
    void TestBody() override {}
  };
  for (const auto& [path, changes, fault] : cases) {
    EXPECT_THAT(Audit().With(path, changes), Contains(HasSubstr(fault))) << changes;
  }
}

TEST_F(StagesTest, ChoosesTheFirstRecordForTheFinalHairstyleOrElseTheFirstOfAll) {
  // The list of styles is passed as a member pointer, so any record type with such a list will do.
  struct Choice {
    int number;
    std::vector<std::string> styles;
  };
  LaunchVisit();
  const StageConfig& stage = *Stages().CurrentStage();
  std::vector<Choice> choices{
      {1, {"Other"}}, {2, {"Other", stage.hairFinal->id}}, {3, {stage.hairFinal->id}}};
  // Records 2 and 3 both name the final style. The earlier one wins, although the style is only
  // second in its list.
  EXPECT_EQ(ChooseByFinalHairstyle(choices, &Choice::styles, stage).number, 2);
  choices = {{1, {}}, {2, {"Other"}}};
  // No record names the style, so the first is taken even though its own list is empty.
  EXPECT_EQ(ChooseByFinalHairstyle(choices, &Choice::styles, stage).number, 1);
}

}  // namespace
}  // namespace tresses
