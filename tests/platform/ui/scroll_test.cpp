/*
 * Scrolls a row of buttons, a column and a carousel with simulated drags and checks the distance
 * scrolled, the places of the items and the clicks that get through. The fixture fills the row
 * from a template and steps once, so that the layout has placed the items before a test reads
 * them. Distance grows as the content moves left, and is negative when it is pulled past its
 * start.
 */
#include "platform/ui/controls/button.hpp"
#include "platform/ui/controls/carousel.hpp"
#include "support/canvas_test.hpp"

namespace tresses {
namespace {

/// Twelve buttons, 100 apart, in a view from x = 120 to 420.
class ScrollTest : public CanvasTest {
 protected:
  static constexpr int kCount = 12;
  // Twelve buttons of 64 and eleven gaps of 36, less the 300 in view: 864.
  static constexpr float kRange = 12 * 64 + 11 * 36 - 300;
  std::vector<Ref<SceneObject>> items;
  int clicks = 0;

  ScrollTest() {
    SpawnCanvas(R"({"template": "templates/ui/scroll_row.json",
      "components": {"Rect": {"anchor": "Center", "size": [300, 100]}},
      "overrides": {"Content": {"components": {"LayoutGroup": {"spacing": 36, "padding": 0}}}}})");
    for (int i = 0; i < kCount; ++i) {
      auto& button =
          Instantiate(LoadTemplate<Button>("templates/ui/round_pink.json"), &At("Test/Scroll/Content"));
      button.OnClick.Add(&button, [this] { ++clicks; });
      items.emplace_back(button.Owner());
    }
    host->Step();
  }
  static ScrollArea& Area() { return Part<ScrollArea>("Scroll"); }
  float X(int item) const { return items[item]->Position().x; }
};

TEST_F(ScrollTest, AShakyTapClicksButAScrollOrAHiddenItemDoesNot) {
  ASSERT_FLOAT_EQ(X(0), 152);
  host->Drag({252, 480}, {246, 484}, 0.1f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Area().Distance(), 0);

  // Item 3 is at 452, outside the view that ends at 420, so this tap must not reach it.
  host->Tap({X(3), 480});
  host->Drag({252, 480}, {152, 480}, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(X(1), 152, 14);
}

TEST_F(ScrollTest, CoastsAfterAFlickUntilCaughtOrAtItsEnd) {
  host->Drag({400, 480}, {300, 480}, 0.1f);
  const float released = Area().Distance();
  host->Run(0.1f);
  EXPECT_GT(Area().Distance(), released + 50);

  const float caught = Area().Distance();
  // A press on moving content only stops it, so the button under the pointer gets no click.
  host->Tap({X(3), 480});
  host->Run(1);
  EXPECT_EQ(Area().Distance(), caught);
  EXPECT_EQ(clicks, 0);

  host->Drag({400, 480}, {100, 480}, 0.05f);
  host->Run(3);
  EXPECT_EQ(Area().Distance(), kRange);
  EXPECT_FLOAT_EQ(X(kCount - 1), 420 - 32);

  Area().SetPosition(0);
  host->Drag({150, 480}, {400, 480}, 0.5f);
  // Past the start the content gives way by less than half of the finger's 250 pixels, then
  // springs back.
  EXPECT_THAT(Area().Distance(), testing::AllOf(testing::Lt(-10), testing::Gt(-125)));
  host->Run(2);
  EXPECT_EQ(Area().Distance(), 0);
}

TEST_F(ScrollTest, AColumnStartsAtItsTopAndFollowsTheFingerUp) {
  SceneObject& column = Spawn(R"({"template": "templates/ui/scroll_column.json", "name": "Column",
    "overrides": {"Content": {"children": [{"name": "Tall", "components": {"Rect": {"size": [100, 3000]}}}]}}})",
                              &At("Test"));
  host->Step();
  const auto top = [&] { return ScreenBoundsOf(*column.Find("Content")).max.y; };
  EXPECT_FLOAT_EQ(top(), 948);
  host->Drag({270, 300}, {270, 512}, 1);
  // The finger rises by 212 pixels and takes the top up by about 200.
  EXPECT_NEAR(top(), 1148, 5);
}

TEST_F(ScrollTest, CarouselKeepsOrderAndSpacingHoweverFarItTurns) {
  // The layout group would place the items itself, against the carousel.
  Part<LayoutGroup>("Scroll/Content").SetEnabled(false);
  auto& carousel = Area().Owner().Add<Carousel>();
  Area().snap = 100;
  for (int flick = 0; flick < 5; ++flick) host->Drag({130, 480}, {410, 480}, 0.1f);
  host->Run(4);

  // Twelve items 100 apart make a round of 1200, so the flicks have turned it more than once.
  EXPECT_LT(Area().Distance(), -1200);
  EXPECT_EQ(std::fmod(Area().Distance(), 100), 0);
  for (int i = 0; i < kCount; ++i) {
    EXPECT_LE(std::abs(X(i) - 270), 600);
    // Repeat wraps the difference into one round: from 820 to -280 is -1100, which counts as 100.
    // The last item is compared with the first in the same way.
    EXPECT_NEAR(Repeat(X((i + 1) % kCount) - X(i), 1200), 100, 0.01f);
  }

  const float before = X(0);
  Destroy(carousel);
  host->Run(1);
  EXPECT_NEAR(X(0), before, 0.01f);
}

}  // namespace
}  // namespace tresses
