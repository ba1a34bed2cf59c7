/*
 * Counts the player loop's two ticks over one second of the host: 60 frames against 50 fixed
 * steps, so neither tick can be driven by the other.
 */
#include "app/frame_tick/player_loop.hpp"

#include "support/game_test.hpp"

namespace tresses {
namespace {

using PlayerLoopTest = GameTest;

TEST_F(PlayerLoopTest, TicksServicesInEveryFrameAndFixedStep) {
  StartEngine();
  Scenes::Load("Core");
  host->Step();
  IPlayerLoop& loop = Resolve<IPlayerLoop>();
  int frames = 0, fixedSteps = 0;
  loop.OnUpdateTick.Add(&loop, [&] { ++frames; });
  loop.OnFixedTick.Add(&loop, [&] { ++fixedSteps; });

  host->Run(1);

  EXPECT_EQ(frames, 60);
  EXPECT_EQ(fixedSteps, 50);
}

}  // namespace
}  // namespace tresses
