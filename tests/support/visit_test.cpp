#include "support/visit_test.hpp"

#include <fstream>
#include <iterator>

#include "app/folders.hpp"
#include "flow/gameplay_states/gameplay_states_service.hpp"
#include "flow/gameplay_states/mini_games.hpp"

namespace tresses {
namespace {

/// Seconds; longer than any part of a visit that runs by itself.
constexpr float kPatience = 30;

}  // namespace

void VisitTest::SaveStageId(int stageId) {
  // Ends the running engine first, so that it cannot write over the new save.
  host.reset();
  WriteSave(fmt::format(R"({{"{}": {}}})", StagesPrefsStrings::CURRENT_STAGE, stageId));
}

void VisitTest::PatchStage(size_t index, std::string_view changes) {
  std::ifstream file(ContentFolders().front() / "configs/stages.json");
  const Json set = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
  // The set lists its stages as paths, so the patch goes to the file at that entry. An index past
  // the end throws.
  Patch(*set.Find("stages")->As<Json::Items>()->at(index).As<std::string>(), changes);
}

void VisitTest::LaunchVisit() {
  LaunchGame();
  auto& sequencer = dynamic_cast<GameplayStatesService&>(States());
  // All states share `game`, so its counts add up over the stage.
  for (const EGameplayState state : MiniGames::kOrder) sequencer.Register(state, game);
  SecondsUntil([] { return static_cast<bool>(Stages().CurrentStage()); });
}

void VisitTest::RunToState() {
  SecondsUntil([] { return States().CurrentState() != EGameplayState::None; });
}

void VisitTest::FinishStage() {
  do {
    RunToState();
    States().WinCurrentState();
  } while (States().CurrentStateId() + 1 < std::ssize(Stages().CurrentStage()->states));
  SecondsUntil(Stages().OnStageFinished);
}

float VisitTest::SecondsUntil(const std::function<bool()>& done) {
  const double start = Time::Now();
  if (!host->RunUntil(done, kPatience)) Fail("it did not happen within {} s", kPatience);
  return static_cast<float>(Time::Now() - start);
}

}  // namespace tresses
