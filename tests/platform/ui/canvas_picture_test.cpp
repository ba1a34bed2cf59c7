/*
 * Renders canvases and checks single pixels, counts of a colour or whole pictures, so that masks,
 * fills, textures, text and atlas repacking are tested as they appear on the screen. Show starts
 * the engine with a small screen, then adds a camera over blue and a canvas; Picture reads the
 * result back. With one pixel a unit and (100, 100) in the middle, the expected pixels follow from
 * the sizes in the scene text. Rows count upwards from the bottom. The last test lays a window
 * over the salon instead.
 */
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/layout/rect.hpp"
#include "services/windows/window.hpp"
#include "support/picture_test.hpp"

namespace tresses {
namespace {

constexpr Color kPureRed{1, 0, 0, 1}, kPureBlue{0, 0, 1, 1};

/// How many pixels of the box are of that colour.
int Count(const Image& picture, const Box& box, const testing::Matcher<Color>& color) {
  int count = 0;
  // The upper bounds are left out, so boxes that share an edge count no pixel twice, and {100,
  // 100} to {200, 200} holds 10,000.
  for (int y = box.min.y; y < box.max.y; ++y) {
    for (int x = box.min.x; x < box.max.x; ++x) count += color.Matches(picture.At(x, y));
  }
  return count;
}

class CanvasPictureTest : public PictureTest {
 protected:
  /// A screen of 200 x 200 with one pixel a unit, over blue. The camera sees two metres.
  void Show(std::string_view children) {
    device.screenSize = {200, 200};
    StartEngine();
    Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {"clearColor": "#0000FF", "orthographic": true,
      "orthographicSize": 1}}})");
    Spawn(fmt::format(R"({{"components": {{"Canvas": {{"referenceSize": [200, 200]}}}}, "children": [{}]}})",
                      children));
    host->Step();
  }
};

TEST_F(CanvasPictureTest, MasksRoundTheirCornersAndGroupsFade) {
  Show(
      R"({"components": {"Rect": {"size": [100, 100]}, "Mask": {"radius": 30}, "CanvasGroup": {"alpha": 0.5}},
    "children": [{"components": {"Rect": {"size": [500, 500]}, "CanvasImage": {"color": "#FF0000"}}}]})");
  const Image picture = Picture();

  // The mask spans 50 to 150, so this is its first column, half red over blue. One pixel further
  // out the child is cut, although it is 500 wide.
  EXPECT_THAT(picture.At(50, 100), LooksLike("#800080"));
  EXPECT_EQ(picture.At(49, 100), kPureBlue);
  // The corner's arc has its centre at (80, 80); this pixel lies about 35 away, beyond the radius
  // of 30.
  EXPECT_EQ(picture.At(55, 55), kPureBlue);
}

TEST_F(CanvasPictureTest, AClockFillSweepsRoundFromTheTop) {
  Show(R"({"components": {"CanvasImage": {"color": "#FF0000", "fillOrigin": "Clock", "fillAmount": 0.3}}})");
  const Image picture = Picture();

  // 0.3 of a turn is 108 degrees: the whole upper right quarter and 18 degrees more.
  EXPECT_EQ(Count(picture, {{100, 100}, {200, 200}}, kPureRed), 100 * 100);
  // At 90 to the right of the middle, 18 degrees drop by about 29, so the edge passes near y = 71,
  // between these two pixels.
  EXPECT_EQ(picture.At(190, 80), kPureRed);
  EXPECT_EQ(picture.At(190, 60), kPureBlue);
  EXPECT_EQ(Count(picture, {{0, 0}, {100, 200}}, kPureRed), 0);
}

TEST_F(CanvasPictureTest, TexturesOfEveryKindStandUprightAndBlendAlike) {
  Image halves({8, 8});
  for (int y = 4; y < 8; ++y) {
    // The upper rows become half-transparent red and the lower ones stay blank. The length is
    // given because the bytes contain zeros, at which a C string would end.
    for (int x = 0; x < 8; ++x) std::copy_n("\xFF\0\0\x80", 4, halves.Row(y) + ptrdiff_t{4} * x);
  }
  content.Write("halves.png", halves.ToPng());
  content.Write("target.json", R"({"$type": "RenderTexture", "width": 16, "height": 16})");
  Show(
      R"({"position": [-60, 0, 0], "components": {"Rect": {"size": [40, 80]}, "CanvasImage": {"picture": "halves.png"}}},
    {"name": "Made", "components": {"Rect": {"size": [40, 80]}, "CanvasImage": {}}},
    {"position": [60, 0, 0], "components": {"Rect": {"size": [40, 80]}, "CanvasImage": {"picture": "target.json"}}})");
  // The middle image gets a texture made in memory, between one read from a file and one that a
  // camera draws into.
  Scenes::FindAll<CanvasImage>()[1]->picture = Asset<Texture>::Create(halves);
  Spawn(R"({"components": {"Camera": {"clearColor": "#FF000080", "targetTexture": "target.json"}}})");
  const Image picture = Picture();

  for (const int x : {40, 100, 160}) EXPECT_THAT(picture.At(x, 130), LooksLike("#80007F")) << x;
  // The camera's texture is left out, since its clear colour fills the lower half as well.
  for (const int x : {40, 100}) EXPECT_EQ(picture.At(x, 70), kPureBlue) << x;
}

TEST_F(CanvasPictureTest, APictureDrawnSmallerThanItsPixelsKeepsTheLevelsItNeedsAndMoreWhenDrawnLarger) {
  // Too large for the atlas: one colour in each half.
  Image halves({640, 640});
  for (int y = 0; y < 640; ++y) {
    const char* color = y < 320 ? "\xFF\0\0\xFF" : "\0\xFF\0\xFF";
    for (int x = 0; x < 640; ++x) std::copy_n(color, 4, halves.Row(y) + ptrdiff_t{4} * x);
  }
  content.Write("halves.png", halves.ToPng());
  Show(R"({"components": {"Rect": {"size": [100, 100]}, "CanvasImage": {"picture": "halves.png"}}})");
  Image picture = Picture();
  // The base for the differences below, so that whatever else the backend holds drops out.
  const size_t small = Backend().Stats().bytesHeld;
  const Color below = picture.At(100, 60), above = picture.At(100, 140);
  EXPECT_NE(below, above);
  constexpr Color kPureGreen{0, 1, 0, 1};
  for (const Color color : {below, above}) EXPECT_TRUE(color == kPureRed || color == kPureGreen);

  // The canvas samples the level nearest to a texel a pixel, so at 6.4 texels a pixel the copy starts at 80
  // by 80; at 1.6, which is nearer to 320 by 320 than to the whole, there; at 1.28 it is whole.
  const auto bytesFrom = [](int side) { return size_t(side) * side * 4 * 4 / 3; };
  for (const auto& [drawn, side] : {std::pair{400.0f, 320}, {500.0f, 640}}) {
    Scenes::FindAll<CanvasImage>()[0]->Owner().Require<Rect>().SetSize({drawn, drawn});
    host->Step();
    picture = Picture();
    // Four bytes a texel, and a third more for the smaller levels. The fraction overshoots a
    // little, 34133 for a side of 80 where the levels down to one texel add up to 34120, but by
    // the same 13 for each side used here. The difference is therefore exact: 546133 - 34133 =
    // 512000.
    EXPECT_EQ(Backend().Stats().bytesHeld - small, bytesFrom(side) - bytesFrom(80)) << drawn;
    // The picture now reaches past the screen, but its halves still meet at y = 100.
    EXPECT_EQ(picture.At(100, 10), below) << drawn;
    EXPECT_EQ(picture.At(100, 190), above) << drawn;
  }
}

TEST_F(CanvasPictureTest, AFullAtlasPacksItsPicturesAnewFromItselfAndShowsThemAsBefore) {
  Image mark({16, 16});
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      uint8_t* pixel = mark.Row(y) + ptrdiff_t{4} * x;
      // Red follows the column and green the row, so no two pixels are alike and a shifted or
      // flipped copy would show.
      pixel[0] = static_cast<uint8_t>(16 * x), pixel[1] = static_cast<uint8_t>(16 * y), pixel[3] = 255;
    }
  }
  content.Write("mark.png", mark.ToPng());
  const std::string large = Image({590, 590}).ToPng();
  for (int i = 0; i < 11; ++i) content.Write(fmt::format("large{}.png", i), large);
  Show(
      R"({"name": "Larges"}, {"components": {"Rect": {"size": [16, 16]}, "CanvasImage": {"picture": "mark.png"}}})");
  const Image before = Picture();

  // Packed before the mark, the large pictures overflow the atlas, which is packed anew with the mark last,
  // elsewhere.
  SceneObject& larges = *Scenes::FindAll<Canvas>().front()->Owner().Children().front();
  for (int i = 0; i < 11; ++i) {
    CreateObject("Large", &larges).Add<CanvasImage>().picture =
        LoadAsset<Texture>(fmt::format("large{}.png", i));
  }
  host->Step();
  // Read after the large pictures are loaded and a frame has passed, so that only the drawing
  // below can raise it.
  const uint64_t reloads = Texture::Reloads();
  const Image after = Picture();
  EXPECT_EQ(Texture::Reloads(), reloads) << "no picture read its file again";
  // The mark spans 92 to 108; the two pixels around it would show colours bleeding in at its edge.
  for (int y = 90; y < 110; ++y) {
    for (int x = 90; x < 110; ++x) ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << ", " << y;
  }
  // Two pictures that both lack the mark would be equal too, so it must really be there.
  EXPECT_THAT(after.At(100, 100), testing::Not(LooksLike("#0000FF")));
}

TEST_F(CanvasPictureTest, LabelsOnTheCanvasAndInTheWorldAreSharpAndAlike) {
  constexpr std::string_view kStyle =
      R"("text": "L", "outline": 0.1, "outlineColor": "#FF0000", "drop": 0.05)";
  Show(fmt::format(R"({{"components": {{"Label": {{"size": 100, {}}}}}}})", kStyle));
  const Image onCanvas = Picture();
  Show("");
  // One of the two metres that the camera sees is 100 pixels, the size of the label on the canvas.
  Spawn(fmt::format(R"({{"components": {{"WorldLabel": {{"size": 1, {}}}}}}})", kStyle));
  ForgetGpuCopies();
  const Image inWorld = Picture();

  for (const Image* picture : {&onCanvas, &inWorld}) {
    // A row through the stem crosses four edges, and none may blur more than a pixel or two.
    const Box row{{0, 110}, {200, 111}};
    const int white = Count(*picture, row, LooksLike("#FFFFFF")),
              red = Count(*picture, row, LooksLike("#FF0000"));
    EXPECT_NEAR(white, 14, 2);
    EXPECT_NEAR(red, 18, 2);
    // Whatever is none of the three colours is blur, and the four edges may have six such pixels
    // between them.
    EXPECT_GE(white + red + Count(*picture, row, kPureBlue), 200 - 6);

    EXPECT_EQ(picture->At(112, 71), kWhite) << "the foot";
    EXPECT_EQ(picture->At(112, 52), kPureRed) << "its drop";
    EXPECT_EQ(picture->At(118, 128), kPureBlue);
  }
}

using SalonPictureTest = PictureTest;

TEST_F(SalonPictureTest, AWindowCoversTheSalonUntilItsButtonIsTapped) {
  LaunchGame();
  // With game time stopped the salon stands still, so pictures taken before and after the window
  // can be compared byte for byte.
  Time::SetScale(0);
  At("Canvas").SetActive(false);
  Spawn(
      R"({"position": [0, 1.25, 2.56], "rotation": [0, 180, 0], "components": {"Camera": {"clearColor": "#000000"}}})");
  SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [
    {"template": "templates/ui/window.json", "children": [
      {"template": "templates/ui/dim.json", "components": {"CanvasImage": {"color": "#00000080"}}},
      {"template": "templates/ui/dialog.json"},
      {"template": "templates/ui/button_green.json", "components": {"WindowCloseButton": {}},
       "overrides": {"Label": {"components": {"Label": {"text": "Done"}}}}}]}]})");
  host->Step();
  const Image salon = Picture();
  const size_t salonCalls = Backend().Stats().drawCalls;
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the matcher counts its own references
  EXPECT_EQ(Count(salon, {{0, 470}, {540, 490}}, kBlack), 0) << "the salon fills the view";

  canvas.GetInChildren<Window>()->Open();
  host->Run(0.5f);
  const Image covered = Picture();
  // The whole window, with its dim, panel, button and label, must add a single draw call.
  EXPECT_EQ(Backend().Stats().drawCalls, salonCalls + 1);
  for (const glm::ivec2 outside : {glm::ivec2(0, 0), {539, 959}, {270, 100}, {20, 480}}) {
    // Black at half alpha halves the colour beneath. The product halves alpha as well, so it is
    // set back to 1.
    const Color dimmed = (salon.At(outside.x, outside.y) * 0.5f).WithAlpha(1);
    EXPECT_THAT(covered.At(outside.x, outside.y), LooksLike(*Codec<Color>::Write(dimmed).As<std::string>()));
  }
  EXPECT_THAT(covered.At(270, 580), LooksLike("#FFFFFF", 12)) << "the panel";
  EXPECT_THAT(covered.At(270, 448), LooksLike("#27923C")) << "the button's lip";
  EXPECT_GT(Count(covered, {{220, 470}, {320, 500}}, LooksLike("#FFFFFF")), 500) << "its label";

  host->Tap({270, 480});
  host->Run(0.5f);
  EXPECT_TRUE(Picture().bytes == salon.bytes);
}

}  // namespace
}  // namespace tresses
