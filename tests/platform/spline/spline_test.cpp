/*
 * Checks points, directions and limits of both kinds of spline against values that can be worked
 * out by hand.
 */
#include "platform/spline/bezier_spline.hpp"
#include "platform/spline/catmull_rom.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

TEST(CatmullRomTest, RunsThroughItsInnerPointsAtConstantSpeed) {
  const Vec3 first(0, 0, 0), last(5, 1, 4);
  // The outermost points only shape the curve, so the ends are doubled to make it start and finish
  // there. The inner points are unevenly spaced, which would show if speed followed the segments
  // instead of the length.
  const CatmullRomSpline spline({first, first, {1, 0, 0}, {5, 0, 1}, last, last});

  EXPECT_THAT(spline.PointAt(0), IsNear(first));
  EXPECT_EQ(spline.PointAt(1.5f), last);
  for (int i = 0; i < 50; ++i) {
    const float stride = glm::distance(spline.PointAt(i / 50.0f), spline.PointAt((i + 1) / 50.0f));
    EXPECT_NEAR(stride / (spline.Length() / 50), 1, 0.03f) << i;
  }
}

TEST(CatmullRomTest, PlacesLookingAheadAndCopesWithASinglePoint) {
  SceneObject tool("Tool");
  const CatmullRomSpline line({kZero, kZero, kRight, kRight});
  line.Place(tool, 0.5f);
  // Past the end the position is held at the last point, where nothing lies ahead to look at, so
  // the direction from the call before remains.
  line.Place(tool, 2);
  EXPECT_EQ(tool.Position(), kRight);
  EXPECT_THAT(tool.Forward(), IsNear(kRight));

  CatmullRomSpline({kUp, kUp, kUp}).Place(tool, 0.5f);
  EXPECT_EQ(tool.Position(), kUp);
  EXPECT_THAT(tool.Forward(), IsNear(kRight));
  EXPECT_THROW(CatmullRomSpline({kZero, kUp}), std::runtime_error);
}

using BezierSplineTest = EngineTest;

TEST_F(BezierSplineTest, GivesPointTangentAndNormalInBothSpaces) {
  auto& spline =
      Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "components": {"BezierSpline": {"points": [
      {"position": [0, 0, 0], "handleOut": [0, 4, 0]},
      {"position": [0, 0, 2], "handleIn": [0, 4, 0], "rotation": [0, 0, 90]}]}}})")
          .Require<BezierSpline>();

  // The control points are (0, 4, 0) and (0, 4, 2), so the height is (3 * 4 + 3 * 4) / 8 = 3.
  EXPECT_THAT(spline.LocalPoint(0.5f), IsNear(Vec3(0, 3, 1)));
  EXPECT_THAT(spline.Point(0.5f), IsNear(Vec3(11, 3, 0)));
  EXPECT_THAT(spline.LocalTangent(0), IsNear(kUp));
  EXPECT_THAT(spline.Tangent(0.5f), IsNear(kRight));
  EXPECT_THAT(spline.LocalNormal(1), IsNear(-kRight));
  // Halfway between no roll and 90 degrees the normal leans by 45, and the object's own turn
  // carries that into z.
  EXPECT_THAT(spline.Normal(0.5f), IsNear(glm::normalize(Vec3(0, 1, 1))));

  spline.InsertPoint(2, {20, 0, 0}, kNoRotation);
  // With three points, 0.5 falls on the middle one. The new point was given in world space.
  EXPECT_THAT(spline.Point(0.5f), IsNear(Vec3(12, 0, 0)));
  EXPECT_THAT(spline.Point(7), IsNear(Vec3(20, 0, 0)));
}

}  // namespace
}  // namespace tresses
