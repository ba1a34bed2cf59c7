/*
 * Steps tweens through frames of a quarter second and compares what their callbacks noted, or
 * where the object stands, with values worked out by hand. A one-second tween thus takes four
 * steps. The callbacks share one trace, which After hands over and empties, so that several cases
 * can follow one another in a test.
 */
#include "platform/tween/tween.hpp"

#include "support/game_test.hpp"

namespace tresses {
namespace {

class TweenTest : public EngineTest {
 protected:
  TweenTest() { host->frameSeconds = 0.25f; }

  /// A tween from 0 to 4 over one second, which notes every value.
  Tween Count() {
    return TweenValue(object, 0.0f, 4, 1, [this](float value) { trace += fmt::format("{} ", value); })
        .OnStart([this] { trace += "start "; })
        .OnComplete([this] { trace += "end"; });
  }
  std::string After(int frames) {
    host->Step(frames);
    // Without this the endless loop would go on writing into the next case's trace.
    Tweens::CancelAll(object);
    return std::exchange(trace, {});
  }

  SceneObject& object = CreateObject("Object");
  std::string trace;
};

TEST_F(TweenTest, DelaysEasesAndLoops) {
  Count().Delay(0.5f);
  EXPECT_EQ(After(9), "start 0 1 2 3 4 end");
  Count().Ease(EEase::OutQuad);
  EXPECT_EQ(After(9), "start 1.75 3 3.75 4 end");
  Count().Loop(ELoop::Yoyo, 2);
  EXPECT_EQ(After(12), "start 1 2 3 4 3 2 1 0 end");
  Count().Loop(ELoop::Restart);
  EXPECT_EQ(After(10), "start 1 2 3 4 1 2 3 4 1 2 ");

  Time::SetScale(0);
  Count().RealTime();
  EXPECT_EQ(After(9), "start 1 2 3 4 end");
}

TEST_F(TweenTest, EndsSilentlyWhenCancelledOrItsTargetIsGone) {
  const Tween cancelled = Count();
  host->Step();
  cancelled.Cancel();
  EXPECT_EQ(After(9), "start 1 ");

  SceneObject& doomed = CreateObject("Doomed");
  const Tween orphan = TweenScale(doomed, 2, 1).OnComplete([] { ADD_FAILURE(); });
  Destroy(doomed);
  host->Step(9);
  EXPECT_FALSE(orphan.IsRunning());
  orphan.Cancel();
}

TEST_F(TweenTest, StartsFromWhereTheObjectIsAfterTheDelayAndChains) {
  TweenPosition(object, {4, 0, 0}, 1).Delay(1).OnComplete([this] { TweenTurn(object, kUp, 270, 0.75f); });
  host->Step(2);
  object.SetPosition({2, 0, 0});
  host->Step(4);
  // Half a second after the delay it is halfway to 4 from 2, not from 0.
  EXPECT_THAT(object.Position(), IsNear(Vec3(3, 0, 0)));
  host->Step(3);
  // A quarter of a second into the turn is a third of 270 degrees.
  EXPECT_THAT(object.Euler(), IsNear(Vec3(0, 90, 0))) << "a turn may take the long way";

  host->Step(2);
  TweenRotation(object, FromEuler({0, 10, 0}), 1);
  host->Step();
  // From 270 the short way to 10 is 100 degrees, and a quarter of that gives 295.
  EXPECT_THAT(object.Euler(), IsNear(Vec3(0, 295, 0)));
}

}  // namespace
}  // namespace tresses
