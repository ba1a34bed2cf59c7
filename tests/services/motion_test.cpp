/*
 * Checks linear remapping with its separate clamps, then runs interpolators frame by frame under a
 * host that advances a quarter of a second per step. The interpolators report through callbacks,
 * so a test either gathers a trace of them or reads the object's pose after stepping.
 */
#include "services/motion/interpolators.hpp"
#include "services/motion/remap.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

TEST(RemapTest, ClampsOnlyWhereAsked) {
  EXPECT_EQ(Remap::remap(0.75f, 0.5f, 1, 0, 1), 0.5f);
  // (2 - 0.5) / (1 - 0.5) = 3 lies past the target range and is kept, as no clamp is asked for.
  EXPECT_EQ(Remap::remap(2, 0.5f, 1, 0, 1), 3);
  EXPECT_EQ(Remap::remap(2, 0.5f, 1, 0, 1, false, true), 1);
  EXPECT_EQ(Remap::remap(0, 0.5f, 1, 0, 1, false, true, false, true), -1);
  EXPECT_EQ(Remap::remap(0, 0.5f, 1, 0, 1, false, false, true), 0);
  // An input range of no width would divide 0 by 0, so the target's start is expected.
  EXPECT_EQ(Remap::remap(1, 1, 1, 3, 4), 3) << "and not a not-a-number";
}

class InterpolatorTest : public EngineTest {
 protected:
  InterpolatorTest() { host->frameSeconds = 0.25f; }
};

TEST_F(InterpolatorTest, AppliesTheExactTargetAndThenCallsBack) {
  auto& lerp = CreateObject("Lerp").Add<LerpFloatValue>();
  std::string trace;
  lerp.LerpValue(
      2, 4, 0.5f, [&](float value) { trace += fmt::format("{} ", value); }, [&] { trace += "done"; });
  // Any index but the running one holds the lerp without using up its time: the trace later still
  // begins at 2.
  lerp.lerpIndex = 1;
  host->Step(5);
  EXPECT_EQ(trace, "");
  lerp.lerpIndex = 0;
  host->Step(5);
  EXPECT_EQ(trace, "2 3 4 done");
}

TEST_F(InterpolatorTest, AStartFromItsOwnValueCallbackTakesOverAtOnce) {
  auto& lerp = CreateObject("Lerp").Add<LerpFloatValue>();
  std::string trace;
  const auto second = [&](float value) { trace += fmt::format("{} ", value); };
  lerp.LerpValue(
      0, 1, 1, [&](float) { lerp.LerpValue(10, 20, 0.5f, second, [&] { trace += "done"; }); },
      [] { ADD_FAILURE() << "it was replaced"; });
  host->Step(5);
  EXPECT_EQ(trace, "10 15 20 done");
}

TEST_F(InterpolatorTest, ANewStartReplacesTheRunningOneAndASecondInterpolatorRemovesItself) {
  SceneObject& object = CreateObject("Object");
  auto& lerp = object.Add<LerpObjectPosition>();
  const Ref second(object.Add<LerpObjectPosition>());
  lerp.LerpObject(object, {4, 0, 0}, 1, [] { ADD_FAILURE() << "it was replaced"; });
  object.Add<LerpObjectLocalRotation>().LerpObject(object, FromEuler({0, 90, 0}), 0);
  host->Step(3);

  // Three steps have brought x to 2, because the first one shows the start value. Two more cover
  // half of the new 0.5 seconds, hence y = 1.
  LerpObjectPosition::instance->LerpObject(object, {2, 2, 0}, 0.5f);
  host->Step(2);
  EXPECT_THAT(object.Position(), IsNear(Vec3(2, 1, 0)));
  EXPECT_THAT(object.Forward(), IsNear(kRight));
  EXPECT_FALSE(second);
  host->Step(9);
}

}  // namespace
}  // namespace tresses
