/*
 * Checks the rates of the player loop's ticks, the order of its subscribers and what happens when
 * one leaves during a tick. The fixture loads Core before it binds `loop`, which is resolved from
 * there.
 */
#include "core/frame_tick/player_loop.hpp"

#include "support/game_test.hpp"

namespace tresses {
namespace {

/// Notes its letter in every tick, or only in the first one when it leaves from within it.
struct Ticked : Object {
  Ticked(IPlayerLoop& loop, std::string& trace, char letter) : loop(loop), trace(trace), letter(letter) {}

  void Tick() { trace += letter; }
  void TickOnce() {
    // Leaves while the event is still being raised; the object itself lives on, so it can note its
    // letter afterwards.
    loop.OnUpdateTick.Remove(this, &Ticked::TickOnce);
    trace += letter;
  }

  IPlayerLoop& loop;
  std::string& trace;
  char letter;
};

class PlayerLoopTest : public GameTest {
 protected:
  PlayerLoopTest() : loop(LoadCore()) {}

  IPlayerLoop& LoadCore() {
    StartEngine();
    Scenes::Load("Core");
    host->Step();
    return Resolve<IPlayerLoop>();
  }

  IPlayerLoop& loop;
};

TEST_F(PlayerLoopTest, TicksServicesInEveryFrameAndFixedStep) {
  int frames = 0, fixedSteps = 0;
  loop.OnUpdateTick.Add(&loop, [&] { ++frames; });
  loop.OnFixedTick.Add(&loop, [&] { ++fixedSteps; });

  host->Run(1);

  EXPECT_EQ(frames, 60);
  EXPECT_EQ(fixedSteps, 50);
}

TEST_F(PlayerLoopTest, TicksInTheOrderOfSubscribingAndOneThatLeavesMidTickIsNotCalledAgain) {
  std::string trace;
  Ticked leaving(loop, trace, 'x'), first(loop, trace, 'a'), second(loop, trace, 'b');
  loop.OnUpdateTick.Add(&leaving, &Ticked::TickOnce);
  loop.OnUpdateTick.Add(&first, &Ticked::Tick);
  loop.OnUpdateTick.Add(&second, &Ticked::Tick);

  host->Step(3);

  // The first frame gives "xab", the next two "ab" each. That 'a' is there in the first shows that
  // leaving does not skip the next subscriber.
  EXPECT_EQ(trace, "xababab");
}

}  // namespace
}  // namespace tresses
