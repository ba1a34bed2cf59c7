#pragma once

#include <functional>
#include <vector>

#include "flow/camera/i_camera_service.hpp"
#include "flow/customers/i_customers_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "support/game_test.hpp"

namespace tresses {

/// A mini-game that only counts, and lasts until the test wins it.
class TestGameplayState final : public IGameplayState {
 public:
  int begun = 0, ended = 0;

  void Begin() override { ++begun; }
  void End() override { ++ended; }
};

/// The whole game, with `game` standing in for every mini-game.
class VisitTest : public GameTest {
 protected:
  TestGameplayState game;
  /// Owns the handlers that a test subscribes.
  Object listener;

  /// For the next launch: the stage id that the save holds.
  void SaveStageId(int stageId);
  /// For the next launch: lays `changes` over the stage at that place of the set.
  void PatchStage(size_t index, std::string_view changes);

  /// Launches the game. The stage is spawned when this returns, and stage 0 has started.
  void LaunchVisit();
  /// Runs until a state is being played. The stage must have started.
  void RunToState();
  /// Wins every state of a started stage, and runs until it has finished.
  void FinishStage();

  /// Runs until `done()` and returns the seconds that took. Throws when it never comes.
  float SecondsUntil(const std::function<bool()>& done);
  template <class... Args>
  float SecondsUntil(Event<Args...>& event) {
    const Object owner;
    bool raised = false;
    event.Add(&owner, [&] { raised = true; });
    return SecondsUntil([&] { return raised; });
  }

  static IStagesService& Stages() { return Resolve<IStagesService>(); }
  static IGameplayStatesService& States() { return Resolve<IGameplayStatesService>(); }
  static ICustomersService& Customers() { return Resolve<ICustomersService>(); }
  static ICameraService& Cameras() { return Resolve<ICameraService>(); }
};

/// Matches a time that was counted in frames.
inline auto TakesSeconds(float seconds) { return testing::FloatNear(seconds, 0.04f); }

}  // namespace tresses
