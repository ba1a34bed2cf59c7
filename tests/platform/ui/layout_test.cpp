/*
 * Checks where canvas objects end up, in pixels, under anchors, safe insets and layout groups. The
 * canvas is 540 by 960 units, scaled to the screen by whichever side is tighter. Tests change the
 * screen or an item, step one frame and read the places again.
 */
#include "support/canvas_test.hpp"

namespace tresses {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAndKeepWhatTheGameSet) {
  SpawnCanvas(R"(
    {"name": "Corner", "position": [-50, -40, 0], "components": {"Rect": {"anchor": "TopRight", "size": [60, 60]}}},
    {"name": "Group", "children": [{"name": "Strip", "active": false,
      "components": {"Rect": {"anchor": "FillBottom", "size": [-40, 100], "pivot": [0.5, 0]}}}]})");
  EXPECT_THAT(PixelOf("Corner"), IsNear(Vec2(490, 920)));
  // Now 100 left of the corner and 60 below it, an offset that must scale with the screen.
  At("Test/Corner").SetPosition({440, 900, 0});

  const struct {
    glm::ivec2 screen;
    float scale;
  } cases[] = {
      {{360, 800}, 2.0f / 3}, {{768, 1024}, 1024.0f / 960}, {{0, 0}, 1024.0f / 960}, {{1080, 1920}, 2}};
  // For 360 by 800 the scale is the smaller of 360 / 540 and 800 / 960, two thirds. The empty
  // screen has nothing to check, but the size after it must still come out right.
  for (const auto& [screen, scale] : cases) {
    host->device.screenSize = screen;
    host->Step();
    if (screen.x == 0) continue;
    EXPECT_THAT(PixelOf("Corner"), IsNear(Vec2(screen) - Vec2(100, 60) * scale));
    const Box strip = ScreenBoundsOf(At("Test/Group/Strip"));
    // A width of -40 leaves 20 free at either side, and the strip follows although it is inactive.
    EXPECT_THAT(strip.min, IsNear(Vec2(20, 0) * scale));
    EXPECT_THAT(strip.max, IsNear(Vec2(screen.x - 20 * scale, 100 * scale)));
  }
}

TEST_F(LayoutTest, WindowsAvoidNotchesAndBackdropsReachUnderThem) {
  host->device.screenSize = {540, 1200};
  SpawnCanvas(
      R"({"template": "templates/ui/window.json", "children": [{"template": "templates/ui/dim.json"}]})");
  host->device.safeInsets = {0, 20, 0, 80};
  host->Step();

  EXPECT_EQ(ScreenBoundsOf(At("Test/Window")), (Box{{0, 20}, {540, 1120}}));
  EXPECT_EQ(ScreenBoundsOf(At("Test/Window/Dim")), (Box{{0, 0}, {540, 1200}}));
}

TEST_F(LayoutTest, NestedGroupsFitTheirActiveItemsWithinOneFrame) {
  SpawnCanvas(R"({"name": "Column",
    "components": {"Rect": {}, "LayoutGroup": {"axis": "Vertical", "spacing": 10, "fit": true}}, "children": [
      {"name": "Head", "components": {"Rect": {"size": [50, 40]}}},
      {"name": "Inner", "components": {"Rect": {}, "LayoutGroup": {"axis": "Vertical", "padding": 5, "fit": true}},
       "children": [{"name": "A", "scale": 0, "components": {"Rect": {"size": [50, 100], "pivot": [0, 0]}}},
                    {"name": "Off", "active": false, "components": {"Rect": {"size": [50, 500]}}},
                    {"name": "B", "components": {"Rect": {"size": [50, 40]}}}]}]})");

  // Inner takes 100 + 40 + 2 * 5 = 150, as an item scaled to 0 keeps its room and an inactive one
  // has none. Head and the gap add 40 + 10.
  EXPECT_EQ(Part<Rect>("Column").Size().y, 200);
  EXPECT_THAT(PixelOf("Column/Head"), IsNear(Vec2(270, 560)));
  EXPECT_THAT(PixelOf("Column/Inner/B"), IsNear(Vec2(270, 405)));

  At("Test/Column/Head").SetPosition({300, 560, 0});
  Destroy(At("Test/Column/Inner/A"));
  host->Step();
  // Without A the column is 100 high, from 430 to 530, which puts Head at 510. The group sets only
  // y here, so the x of 300 stays.
  EXPECT_THAT(PixelOf("Column/Head"), IsNear(Vec2(300, 510)));
}

}  // namespace
}  // namespace tresses
