/*
 * Builds small strands from JSON and checks how a chain of anchors becomes a sampled path and then
 * a ribbon or tube mesh. Strand spawns the anchors with a BezierPathController, a renderer and a
 * collider; the mesh component turns the controller's samples into the data that DataOf reads
 * back. Expected values follow by hand from anchors one metre apart. Moved or added anchors reach
 * the mesh in the next host->Step(), whereas calls such as SetColorUv act at once.
 */
#include "hair/bezier/bezier_debug_view.hpp"
#include "hair/bezier/bezier_mesh_attacher.hpp"
#include "hair/bezier/bezier_mesh_generator.hpp"
#include "support/allocation_counter.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

using testing::ElementsAre;
using Change = BezierPathController::Change;

constexpr std::string_view kRibbon = R"("BezierMeshGenerator": {"width": 0.2,
    "widthOverLength": [[0, 1]], "animateWidth": [[0, 2]]})";
// The outline repeats its first corner at the end, so a ring has five vertices but four sides.
constexpr std::string_view kTube =
    R"("BezierMeshAttacher": {"thickness": 0.1, "animationCurve": [[0, 1], [1, 2]],
    "_config": {"vertices": [[1, 0, 0], [0, 1, 0], [-1, 0, 0], [0, -1, 0], [1, 0, 0]]}})";

class PathMeshTest : public EngineTest {
 protected:
  /// Anchors a metre apart along z, on an object that is moved and turned.
  template <class T>
  T& Strand(std::string_view mesh, int anchors) {
    std::string children;
    for (int i = 0; i < anchors; ++i)
      children += fmt::format(R"({}{{"name": "A{}", "position": [0, 0, {}]}})", i ? "," : "", i, i);
    // fmt turns doubled braces into literal ones. The 90 degree turn sends local z to world x, so
    // anchor i stands at (1 + i, 2, 3) in the world but at (0, 0, i) in the mesh's own space.
    const std::string json = fmt::format(R"({{"position": [1, 2, 3], "rotation": [0, 90, 0], "children": [{}],
        "components": {{{}, "BezierPathController": {{"path": {{}}}}, "MeshRenderer": {{}}, "MeshCollider": {{}}}}}})",
                                         children, mesh);
    return Spawn(json).Require<T>();
  }

  static const MeshData& DataOf(const PathMesh& mesh) {
    return mesh.Owner().Require<MeshRenderer>().mesh->Data();
  }

  static void ExpectFinite(const MeshData& data) {
    data.Validate();
    // One squared length tests a whole vector, since a NaN or infinity in any component carries
    // into the sum.
    for (const auto* list : {&data.positions, &data.normals, &data.uv0}) {
      for (const Vec3 value : *list) EXPECT_TRUE(std::isfinite(SqrLength(value)));
    }
    for (const auto* list : {&data.uv1, &data.uv2}) {
      for (const Vec2 value : *list) EXPECT_TRUE(std::isfinite(SqrLength(value)));
    }
  }
};

TEST_F(PathMeshTest, APathRunsThroughItsAnchorsAndSamplesSharedOnesOnce) {
  // Neighbouring segments share an anchor, which counts once: three anchors at resolution 5 give 2
  // * 5 - 1 = 9 samples. Fewer than two anchors make no segment and so no samples.
  for (const auto [anchors, resolution, samples] :
       {std::array{0, 2, 0}, {1, 2, 0}, {2, 2, 2}, {3, 2, 3}, {3, 5, 9}}) {
    std::vector<PathPoint> points;
    Strand<BezierPathController>(kRibbon, anchors).Sample(points, resolution);
    EXPECT_EQ(points.size(), samples);
    if (samples > 0) {
      EXPECT_THAT(points.back().pos, IsNear(Vec3(anchors, 2, 3)));
    }
  }

  auto& controller = Strand<BezierPathController>(kRibbon, 2);
  controller.anchorPoints[0]->SetLocalScale({1, 1, 2});
  controller.anchorPoints[1]->SetLocalEuler({0, 0, 90});
  controller.Refit();
  // A handle is 0.1 long times its anchor's z scale: 1 + 0.1 * 2 = 1.2 after the first anchor, 2 -
  // 0.1 = 1.9 before the second.
  EXPECT_THAT(controller.path->GetPointsInSegment(0),
              ElementsAre(IsNear(Vec3(1, 2, 3)), IsNear(Vec3(1.2f, 2, 3)), IsNear(Vec3(1.9f, 2, 3)),
                          IsNear(Vec3(2, 2, 3))));
  std::vector<PathPoint> points;
  controller.Sample(points, 3);
  // The middle of three samples lies halfway, so it has half of the second anchor's 90 degree
  // roll.
  EXPECT_THAT(ToEuler(points[1].rot), IsNear(Vec3(0, 90, 45), 0.01f));
}

TEST_F(PathMeshTest, TheControllerReportsEachChangeForOneFrame) {
  auto& controller = Strand<BezierPathController>(kRibbon, 2);
  host->Step();
  std::vector<Change> changes;
  controller.OnPathChanged.Add(&controller, [&](Change change) { changes.push_back(change); });
  const auto twoFrames = [&] {
    changes.clear();
    host->Step();
    host->Step();
    return changes;
  };

  controller.Owner().SetPosition(kUp);
  EXPECT_THAT(twoFrames(), ElementsAre(Change::Transform, Change::None));
  SceneObject& added = CreateObject("Added", &controller.Owner());
  EXPECT_THAT(twoFrames(), ElementsAre(Change::Count, Change::None));
  EXPECT_EQ(DataOf(controller.Owner().Require<PathMesh>()).positions.size(), 6);

  Destroy(added);
  host->Step();
  CreateObject("InItsPlace", &controller.Owner());
  // There are three children again, as before the removal, yet the swap must still be reported as
  // Count.
  EXPECT_THAT(twoFrames(), ElementsAre(Change::Count, Change::None));
}

TEST_F(PathMeshTest, AuthoringAidsMakeAPathAndTraceIt) {
  SceneObject& line = CreateObject("Line");
  auto& controller = line.Add<BezierPathController>();
  controller.CreatePath();
  EXPECT_THAT(controller.path->GetAnchorsInSegment(0), ElementsAre(kZero, IsNear(kForward * 0.3f)));

  auto& view = line.Add<BezierDebugView>();
  view.anchorPoints = controller.anchorPoints;
  view.samples = 2;
  host->Step();
  EXPECT_THAT(view.ControlPoints().at(1), IsNear(kForward));
  // The handles are one unit long here, so the control points lie at z 0, 1, -0.7 and 0.3. Two
  // samples fall at t = 0 and 0.5, without the end; the second is (3 * 1 - 3 * 0.7 + 0.3) / 8 =
  // 0.15.
  EXPECT_THAT(view.LinePoints(), ElementsAre(kZero, IsNear(kForward * 0.15f)));
}

TEST_F(PathMeshTest, ARibbonIsAStripInItsOwnSpace) {
  auto& ribbon = Strand<BezierMeshGenerator>(kRibbon, 3);
  ribbon.SetUVAtlasPosition(3);
  const MeshData& data = DataOf(ribbon);
  // Two quads join the three pairs of vertices. The list holds six indices per point, so the last
  // six stay zero and form triangles without area.
  EXPECT_THAT(data.indices, ElementsAre(0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(data.positions[2], IsNear(Vec3(0.1f, 0, 1)));
  EXPECT_THAT(data.positions[5], IsNear(Vec3(-0.1f, 0, 2)));
  EXPECT_THAT(data.normals[2], IsNear(kUp));
  EXPECT_THAT(data.tangents[3], IsNear(Vec4(0, 0, 1, -0.1f)));
  // An atlas column is 0.2 wide, so position 3 spans 0.6 to 0.8, and v falls from 1 at the root to
  // 0 at the tip.
  EXPECT_THAT(data.uv0[0], IsNear(Vec3(0.6f, 1, 0)));
  EXPECT_THAT(data.uv0[5], IsNear(Vec3(0.8f, 0, 0)));
  EXPECT_EQ(ribbon.Owner().Require<MeshCollider>().mesh, ribbon.GetMesh());
  // This is the sum of the squared gaps, 1 + 1, and not the square of the whole length, which
  // would be 4.
  EXPECT_FLOAT_EQ(ribbon.SqrLength(), 2);

  ribbon.UpdateThickness(7);
  ribbon.OnEdited();
  host->Step();
  // The half width doubles from 0.1 to 0.2, which fits the constant 2 of animateWidth; the 7 is no
  // factor itself.
  EXPECT_THAT(ribbon.Vertices()[0], IsNear(Vec3(0.2f, 0, 0)));
}

TEST_F(PathMeshTest, ARibbonsColourCoordinateWrapsRoundItsParent) {
  auto& ribbon = Strand<BezierMeshGenerator>(kRibbon, 2);
  ribbon.Owner().SetParent(&CreateObject("Head"));
  ribbon.Owner().SetPosition({0, 2, 1});
  ribbon.Owner().SetRotation(kNoRotation);
  // The root's edges lie 0.1 to either side at distance 1 from the parent's axis: about 5.7
  // degrees, or 0.016 of a turn. The right value for the far edge is -0.016, because 0.984 would
  // squeeze nearly the whole texture into the ribbon.
  const float edge = glm::degrees(std::atan(0.1f)) / 360;

  ribbon.SetColorUv({1, 0, 0.2f, 0.8f});
  EXPECT_THAT(DataOf(ribbon).uv1[0], IsNear(Vec2(edge, 0.2f)));
  EXPECT_THAT(DataOf(ribbon).uv1[1], IsNear(Vec2(-edge, 0.2f))) << "it does not jump across the seam";
  ribbon.SetColorUv({-1, 0, 0.2f, 0.8f});
  EXPECT_THAT(DataOf(ribbon).uv1[0], IsNear(Vec2(0.5f + edge, 0.2f)));
  EXPECT_FLOAT_EQ(DataOf(ribbon).uv1[3].y, 0.8f);
  ribbon.SetPaintingUv({0.3f, 0.4f, 0, 0});
  EXPECT_THAT(DataOf(ribbon).uv2, ElementsAre(Vec2(0.3f, 0), Vec2(0.4f, 0), Vec2(0.3f, 1), Vec2(0.4f, 1)));
}

TEST_F(PathMeshTest, ATubeIsRingsBetweenTwoCapsAndIgnoresTinyGrowth) {
  auto& tube = Strand<BezierMeshAttacher>(kTube, 2);
  const MeshData& data = DataOf(tube);
  // Two rings and two caps of five vertices make 20. Three bands of four sides with six indices
  // each make 72.
  ASSERT_EQ(data.positions.size(), 20);
  EXPECT_EQ(data.indices.size(), 72);
  EXPECT_THAT(std::span(data.positions).first(5), testing::Each(IsNear(kZero)));
  EXPECT_THAT(std::span(data.positions).last(5), testing::Each(IsNear(kForward)));
  // Vertex 11 is the second corner of the third ring: 0.1 thickness times the curve's final 2
  // gives 0.2.
  EXPECT_THAT(data.positions[11], IsNear(Vec3(0, -0.2f, 1)));
  EXPECT_LT(data.normals[11].y, -0.5f) << "it faces outwards";
  EXPECT_THAT(data.uv0[11], IsNear(Vec3(0.25f, 2 / 3.0f, 0)));

  const uint32_t version = tube.GetMesh()->Version();
  tube.UpdatePercentageDrawn(0.996f);
  EXPECT_EQ(tube.GetMesh()->Version(), version);
  tube.UpdatePercentageDrawn(0.99f);
  EXPECT_NE(tube.GetMesh()->Version(), version);
}

TEST_F(PathMeshTest, AnyDrawnShareGivesASoundMesh) {
  auto& ribbon = Strand<BezierMeshGenerator>(kRibbon, 4);
  auto& tube = Strand<BezierMeshAttacher>(kTube, 4);
  ribbon.Owner().SetParent(&CreateObject("Head"));
  // Shares outside 0 to 1 are allowed: -1 draws no points and 2 draws all four. Even with no
  // points the tube keeps its two caps, 10 vertices.
  for (const auto& [share, points] : {std::pair{0.5f, 3}, {0, 1}, {-1, 0}, {2, 4}}) {
    ribbon.UpdatePercentageDrawn(share);
    ribbon.SetColorUv({1, 0, 0, 1});
    ribbon.SetPaintingUv({0, 1, 0, 0});
    tube.UpdatePercentageDrawn(share);
    EXPECT_EQ(DataOf(ribbon).positions.size(), 2 * points);
    EXPECT_EQ(DataOf(tube).positions.size(), 5 * (points + 2));
    ExpectFinite(DataOf(ribbon));
    ExpectFinite(DataOf(tube));
  }

  // A zero scale has no inverse, so values taken from world to local space could easily stop being
  // finite.
  tube.Owner().SetLocalScale(0);
  host->Step();
  ExpectFinite(DataOf(tube));
}

TEST_F(PathMeshTest, AMoveRebuildsAMeshWhosePointCountHasChanged) {
  auto& ribbon = Strand<BezierMeshGenerator>(kRibbon, 4);
  auto& tube = Strand<BezierMeshAttacher>(kTube, 4);
  tube.UpdatePercentageDrawn(0.499f);
  host->Step();

  ribbon.segmentResulotion = 3;
  // A change of 0.002 is smaller than the 0.004 that is ignored above, so the move has to bring
  // the new point count in.
  tube.UpdatePercentageDrawn(0.501f);
  for (SceneObject* strand : {&ribbon.Owner(), &tube.Owner()}) strand->SetPosition(kUp);
  host->Step();
  // Three segments at resolution 3 share two anchors: 3 * 3 - 2 = 7 points, 14 vertices.
  EXPECT_EQ(DataOf(ribbon).positions.size(), 14);
  EXPECT_EQ(DataOf(tube).positions.size(), 25);
}

TEST_F(PathMeshTest, MovingAnAnchorMovesTheVerticesWithoutAllocating) {
  const std::array<PathMesh*, 2> meshes{&Strand<PathMesh>(kRibbon, 3), &Strand<PathMesh>(kTube, 3)};
  host->Step();
  for (PathMesh* mesh : meshes) mesh->Owner().Find("A2")->SetLocalPosition({0, 1, 2});
  // The count is taken after the first step and the edits, so it covers nothing but the frame that
  // moves the vertices.
  const size_t before = AllocationCount();
  host->Step();
  EXPECT_EQ(AllocationCount(), before);
  for (PathMesh* mesh : meshes) EXPECT_NEAR(DataOf(*mesh).positions.back().y, 1, 1e-3f);
}

TEST_F(PathMeshTest, AResolutionBelowTwoIsAContentError) {
  EXPECT_THAT([&] { Strand<PathMesh>(R"("BezierMeshGenerator": {"segmentResulotion": 1})", 2); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("segmentResulotion")));
}

}  // namespace
}  // namespace tresses
