/*
 * Checks how boxes paint the vertices they hold, how blurring spreads the colours, and how locks
 * get their materials one to one. Painted sets the number of blur passes, initializes the painter
 * and paints, in that order, then returns the mesh's colours. Boxes are plain scene objects whose
 * transform alone decides what they hold.
 */
#include "hair/painting/vertex_painting.hpp"

#include "platform/render/color_space.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

using testing::Each;
using testing::ElementsAre;

// With channels of 0 and 1 these are the same in linear space, so tests may compare them with
// painted values directly.
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};
constexpr Vec4 kUnpainted{0, 0, 0, 1};

/// One triangle, whose first corner is at the origin.
class VertexPaintingTest : public EngineTest {
 protected:
  SceneObject& hair = CreateObject("Hair");
  MeshRenderer& renderer = hair.Add<MeshRenderer>();
  VertexPeinting& painter = hair.Add<VertexPeinting>();

  VertexPaintingTest() {
    renderer.OwnMesh().Edit() = {.positions = {kZero, kRight, kUp}, .indices = {0, 1, 2}};
    // The painter is reset whenever the mesh has been replaced, here and in the test with
    // thousands of vertices.
    painter.Reset();
  }

  const std::vector<Vec4>& Painted(int passes) {
    painter.bluringIterations = passes;
    painter.Initialize();
    painter.PaintVertexPerCollider();
    return renderer.mesh->Data().colors;
  }
};

TEST_F(VertexPaintingTest, ABoxHoldsItsFacesAndGoesWithItsTransform) {
  SceneObject& box = CreateObject("Box");
  // The box starts at its transform and runs one unit along z, with faces 0.005 away in x and
  // about 0.1 in y. Points on a face count as inside.
  for (const Vec3 inside : {kZero, Vec3(0.005f, -0.1f, 1)}) EXPECT_TRUE(painter.IsWithinBounds(inside, box));
  for (const Vec3 outside : {Vec3(0, 0, -0.001f), Vec3(0.006f, 0, 0), Vec3(0, 0.11f, 0), Vec3(0, 0, 1.1f)}) {
    EXPECT_FALSE(painter.IsWithinBounds(outside, box));
  }
  box.SetPosition(kUp);
  box.SetEuler({0, 90, 0});
  box.SetLocalScale(2);
  // Scale 2 and a yaw of 90 degrees put local z at 1.9 / 2 = 0.95 and y at 0.15 / 2 = 0.075, both
  // inside. The next point lies 0.25 away along the thin x axis.
  EXPECT_TRUE(painter.IsWithinBounds({1.9f, 1.15f, 0}, box));
  EXPECT_FALSE(painter.IsWithinBounds({0, 1, 0.5f}, box));
}

TEST_F(VertexPaintingTest, TheLaterBoxWinsAndBlurringAveragesEachTriangle) {
  EXPECT_THAT(Painted(10), Each(IsNear(kUnpainted)));
  SceneObject &first = CreateObject("First"), &second = CreateObject("Second");
  painter.AddColliders(first, kRed);
  painter.AddColliders(second, kBlue);
  painter.RemoveColliders(hair);  // which is no box
  // Both boxes sit at the origin and hold the first corner alone, so the later blue replaces the
  // red.
  EXPECT_THAT(Painted(0), ElementsAre(Vec4(0, 0, 1, 1), kUnpainted, kUnpainted));
  painter.RemoveColliders(second);
  // One pass gives each corner the triangle's mean: red (1 + 0 + 0) / 3, while alpha stays 1.
  EXPECT_THAT(Painted(1), Each(IsNear(Vec4(1 / 3.0f, 0, 0, 1))));

  painter.mat = {Asset<Material>::Create()};
  painter.SendInfoToShader();
  EXPECT_THAT(std::get<std::vector<Color>>(*painter.mat[0]->Find("_Colors")), ElementsAre(kRed));
  EXPECT_EQ(painter.mat[0]->GetFloat("_ColorsAmount"), 1);
}

TEST_F(VertexPaintingTest, AmongThousandsOfVerticesEachBoxPaintsExactlyThoseThatItHolds) {
  std::vector<Vec3> positions;
  for (int i = 0; i < 8000; ++i) {
    // Fractions of steady steps scatter the points over a cube 0.3 wide, the same way on each run.
    const auto share = [i](float step) { return std::fmod(static_cast<float>(i) * step, 1.0f); };
    positions.push_back(Vec3(share(0.6180f), share(0.4142f), share(0.7321f)) * 0.3f);
  }
  renderer.OwnMesh().Edit() = {.positions = positions, .indices = {0, 1, 2}};
  painter.Reset();
  const std::pair<Vec3, Color> boxes[] = {
      {{0, 0, 0}, kRed}, {{90, 30, 0}, kBlue}, {{-45, 10, 60}, Color{0, 1, 0, 1}}};
  for (const auto& [euler, color] : boxes) {
    SceneObject& box = CreateObject("Box");
    box.SetPosition({0.15f, 0.15f, 0.05f});
    box.SetEuler(euler);
    painter.AddColliders(box, color);
  }

  const std::vector<Vec4> painted = Painted(0);
  int inside = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    Vec4 expected = kUnpainted;
    for (const VertexPeintingObjectPainter& box : painter.ktip) {
      // There is no break, so a later box overwrites an earlier one, just as the painter must do.
      if (painter.IsWithinBounds(positions[i], *box.ktipTransform)) expected = ToLinear(box.colorChannel);
    }
    inside += expected != kUnpainted;
    ASSERT_EQ(painted[i], expected) << "vertex " << i;
  }
  // The unturned box alone should hold around 150 of the 8000 points, so a lower count would mean
  // that little was tested.
  EXPECT_GT(inside, 100);
}

TEST_F(VertexPaintingTest, OneToOneRepeatsTheLastColourAndNeedsAtLeastOne) {
  for (int i = 0; i < 3; ++i) painter.oneToOneRends.emplace_back(CreateObject("Lock").Add<MeshRenderer>());
  painter.PaintOneToOne();
  // Without a colour config the locks are left as they were, with no material.
  EXPECT_FALSE(painter.oneToOneRends[0]->SharedMaterial());

  for (const Color color : {kRed, kBlue}) {
    const auto& config = painter.oneToOneColorConfigs.emplace_back(Asset<StrandConfig>::Create());
    config->material = Asset<Material>::Create();
    config->material->SetColor(kColorProperty, color);
  }
  painter.PaintOneToOne();
  std::vector<Color> colors;
  for (const auto& lock : painter.oneToOneRends)
    colors.push_back(lock->SharedMaterial()->GetColor(kColorProperty));
  EXPECT_THAT(colors, ElementsAre(kRed, kBlue, kBlue));
  // The last two locks share a colour but not a material, so changing one leaves the other alone.
  EXPECT_NE(painter.oneToOneRends[1]->SharedMaterial(), painter.oneToOneRends[2]->SharedMaterial());
}

}  // namespace
}  // namespace tresses
