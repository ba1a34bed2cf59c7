/*
 * Pins down the conventions for rotations and random numbers that other code relies on, by turning
 * known axes and drawing from fixed seeds.
 */
#include "platform/core/random.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

TEST(MathTest, EulerAnglesTurnAsTheGameExpects) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsNear(kUp));
  // Roll takes right to up, pitch takes up to forward and yaw takes forward to right. The opposite
  // order would end at left.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight)) << "roll, then pitch, then yaw";
}

TEST(MathTest, EulerAnglesReadBackFolded) {
  // Angles come back from 0 up to 360 and pitch never tips past the vertical, so 120 reads as 60
  // with yaw and roll turned by 180. At a pitch of 90 yaw and roll share one axis, and just their
  // difference is left: 50 - 20 = 30.
  const std::pair<Vec3, Vec3> cases[] = {{{10, 200, 30}, {10, 200, 30}}, {{-10, -90, 0}, {350, 270, 0}},
                                         {{120, 0, 0}, {60, 180, 180}},  {{25, 180, 0}, {25, 180, 0}},
                                         {{0, 360, 0}, {0, 0, 0}},       {{90, 50, 20}, {90, 30, 0}}};
  for (const auto& [written, read] : cases) EXPECT_THAT(ToEuler(FromEuler(written)), IsNear(read, 0.01f));
}

TEST(MathTest, RotationsBlendTheShorterWay) {
  // From 350 to 30 is 40 degrees through 0, so half way is 10. The long way would give 190.
  EXPECT_THAT(Lerp(FromEuler({0, 350, 0}), FromEuler({0, 30, 0}), 0.5f) * kForward,
              IsNear(FromEuler({0, 10, 0}) * kForward));
}

TEST(MathTest, LookRotationCopesWithDegenerateDirections) {
  // Straight up and down leave no sideways direction to derive from up, and the last vector is
  // almost too short to normalize.
  for (const Vec3 forward : {Vec3(1, 2, 3), kUp, -kUp, Vec3(1e-6f, 0, 0)}) {
    EXPECT_THAT(LookRotation(forward) * kForward, IsNear(glm::normalize(forward)));
  }
  EXPECT_THAT(LookRotation(kRight) * kUp, IsNear(kUp));
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
}

TEST(RandomTest, IsTheSameOnEveryMachineAndKeepsToItsRanges) {
  // Ties the sequence to its seed, so a change to the generator shows here.
  EXPECT_EQ(RandomStream(0).Next(), 0xe220a8397b1dcdaf);
  RandomStream stream(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // The upper end is left out for whole numbers, while the floats below may reach it.
    seen.insert(stream.Range(-1, 2));
    EXPECT_THAT(stream.Range(2.0f, 3.0f), testing::AllOf(testing::Ge(2), testing::Le(3)));
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(stream.Range(5, 5), 5);
}

}  // namespace
}  // namespace tresses
