/*
 * Collects the vertices and batches of small canvases and checks them as numbers, without
 * rendering a picture. Tests spawn a canvas, change a component and collect again, often through
 * Drawn, which returns the box around the vertices. The list lives as long as its test, so its
 * atlas carries over from one collection to the next. An image or a character is counted as a quad
 * of six vertices.
 */
#include "platform/ui/draw/canvas_draw_list.hpp"

#include "platform/ui/canvas_image.hpp"
#include "platform/ui/label.hpp"
#include "support/allocation_counter.hpp"
#include "support/canvas_test.hpp"

namespace tresses {
namespace {

constexpr std::string_view kWindow = R"({"name": "Window", "components": {"CanvasGroup": {}}, "children": [
  {"template": "templates/ui/dim.json"},
  {"template": "templates/ui/panel.json", "children": [
    {"template": "templates/ui/scroll_row.json", "overrides": {"Content": {"children": [
      {"template": "templates/ui/round_gold.json"}, {"template": "templates/ui/toggle.json"}]}}},
    {"template": "templates/ui/text.json", "components": {"Label": {"text": "Some words"}}}]}]})";

class CanvasDrawListTest : public CanvasTest {
 protected:
  CanvasDrawList list;

  /// Around all that is drawn now.
  Box Drawn() {
    list.Collect();
    // The box starts inside out, so that the first vertex replaces both corners.
    Box box{Vec2(1e9f), Vec2(-1e9f)};
    for (const CanvasVertex& vertex : list.vertices)
      box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    return box;
  }
};

TEST_F(CanvasDrawListTest, AWindowIsOneBatchAndAQuietFrameAllocatesNothing) {
  SpawnCanvas(kWindow);
  list.Collect();
  host->Step();
  EXPECT_EQ(list.batches.size(), 1);

  // Counted only after a first collection and step, which may allocate what later frames reuse.
  const size_t before = AllocationCount();
  host->Step();
  list.Collect();
  EXPECT_EQ(AllocationCount(), before);

  Part<CanvasGroup>("Window").alpha = 0;
  list.Collect();
  EXPECT_TRUE(list.vertices.empty());
}

TEST_F(CanvasDrawListTest, ImagesTakeTheirRectanglesAsAsked) {
  content.Write("wide.png", Image({200, 100}).ToPng());
  SpawnCanvas(
      R"({"name": "It", "components": {"Rect": {"size": [100, 100]}, "CanvasImage": {"picture": "wide.png"}}})");
  auto& image = Part<CanvasImage>("It");

  image.fit = EImageFit::Contain;
  // The rectangle spans 220 to 320 by 430 to 530. A picture twice as wide as tall fills only 50 of
  // that height, from 455 to 505.
  EXPECT_EQ(Drawn(), (Box{{220, 455}, {320, 505}}));

  image.fit = EImageFit::Cover;
  image.fillOrigin = EFillOrigin::Bottom;
  image.fillAmount = 0.25f;
  EXPECT_EQ(Drawn(), (Box{{220, 430}, {320, 455}}));
  // In texels, the quad shows 100 of the picture's 200 columns, as the sides are cropped, and a
  // quarter of its 100 rows.
  EXPECT_THAT((list.vertices[2].uv - list.vertices[0].uv) * float{Atlas::kSide}, IsNear(Vec2(100, 25)));

  image.fillAmount = 1;
  image.borders = Vec4(20);
  image.margin = 5;
  EXPECT_EQ(Drawn(), (Box{{215, 425}, {325, 535}}));
  // The margin moves the corner out to (215, 425), and the first slice ends one border of 20
  // further in.
  EXPECT_EQ(list.vertices[2].position, Vec2(235, 445));
}

TEST_F(CanvasDrawListTest, APressShowsWithoutTouchingTheTransform) {
  SpawnCanvas(R"({"template": "templates/ui/button_green.json", "scale": 1.5})");
  const Box resting = Drawn();
  host->Press({270, 480});
  host->Run(1);
  EXPECT_NEAR(Drawn().Size().x, resting.Size().x * 0.92f, 0.1f);
  EXPECT_EQ(At("Test/Button").LocalScale(), Vec3(1.5f));
  host->Release();
  host->Run(1);
  EXPECT_EQ(Drawn(), resting);
}

TEST_F(CanvasDrawListTest, TypingOutRevealsCharactersInTheirFinalPlaces) {
  SpawnCanvas(R"({"template": "templates/ui/text.json", "components": {"Label": {"text": "Très chic"}}})");
  const float left = Drawn().min.x;
  Part<Label>("Text").visibleCharacters = 3;
  EXPECT_EQ(Drawn().min.x, left);
  // Characters are counted, not bytes: the third, è, takes two bytes and still makes one quad.
  EXPECT_EQ(list.vertices.size(), 3 * 6);
}

TEST_F(CanvasDrawListTest, AFullAtlasIsRefilledOnceAndLosesNothing) {
  SceneObject& canvas = SpawnCanvas("");
  const std::string png = Image({590, 590}).ToPng();
  for (int i = 0; i < 11; ++i) {
    content.Write(fmt::format("{}.png", i), png);
    CreateObject("Picture", &canvas).Add<CanvasImage>().picture =
        LoadAsset<Texture>(fmt::format("{}.png", i));
  }
  CreateObject("Text", &canvas).Add<Label>().text = "Hi";

  list.Collect();
  // Eleven pictures and the two letters of the label.
  EXPECT_EQ(list.vertices.size(), 13 * 6);
  EXPECT_GT(list.batches.size(), 1);

  list.atlas.Patches().clear();
  // An unchanged canvas must find everything in place, or the atlas would be patched on every
  // collection.
  list.Collect();
  EXPECT_TRUE(list.atlas.Patches().empty());
}

TEST_F(CanvasDrawListTest, APackedPictureGivesUpItsPixelsAndARefillReadsOnlyThePicturesThatItPacks) {
  SceneObject& canvas = SpawnCanvas("");
  content.Write("small.png", Image({8, 8}).ToPng());
  content.Write("large.png", Image({700, 700}).ToPng());
  for (const char* name : {"small.png", "large.png"})
    CreateObject(name, &canvas).Add<CanvasImage>().picture = LoadAsset<Texture>(name);
  list.Collect();
  LoadAsset<Texture>("large.png")->PutAwayPixels();  // as the GPU does once it holds them

  // Read before the atlas is emptied, so that the one reload counted is the small picture's, which
  // gave up its pixels when packed.
  const uint64_t reloads = Texture::Reloads();
  list.atlas.Clear();
  list.Collect();
  EXPECT_EQ(Texture::Reloads(), reloads + 1) << "the large picture is drawn from itself";
  EXPECT_EQ(list.vertices.size(), 2 * 6);
}

TEST_F(CanvasDrawListTest, ADamagedPictureIsReportedOnceAndTheRestIsDrawn) {
  content.Write("bad.png", "not a picture");
  SpawnCanvas(
      R"({"components": {"CanvasImage": {"picture": "bad.png"}}}, {"components": {"CanvasImage": {}}})");
  list.Collect();
  // The second collection shows that the error is not logged again.
  list.Collect();
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("bad.png")));
  // The one quad is that of the image with no picture.
  EXPECT_EQ(list.vertices.size(), 6);
}

}  // namespace
}  // namespace tresses
