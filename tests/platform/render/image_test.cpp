/*
 * Checks that halving an image averages the pixels that each new pixel covers, with halves rounded
 * up and channels kept apart.
 */
#include "platform/render/image.hpp"

#include <gtest/gtest.h>

namespace tresses {
namespace {

TEST(ImageTest, AHalvedCopyHasHalfTheSidesAndTheRoundedMeanOfWhatEachPixelCovers) {
  struct Case {
    glm::ivec2 size, halved;
    std::vector<uint8_t> pixels, expected;
  };
  // The first case gives (0 + 10 + 1 + 11) / 4 = 5.5, so 6.
  const Case cases[] = {
      {{4, 2}, {2, 1}, {0, 10, 20, 30, 1, 11, 21, 31}, {6, 26}},
      // An odd side gives its last pixel to the last of the half.
      {{3, 1}, {1, 1}, {0, 1, 5}, {2}},
      {{5, 3}, {2, 1}, {9, 9, 0, 0, 0, 9, 9, 0, 0, 0, 0, 0, 6, 6, 6}, {6, 2}},
      {{1, 3}, {1, 1}, {1, 2, 4}, {2}},
      {{1, 1}, {1, 1}, {7}, {7}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.pixels));
    Image image(test.size, EPixelFormat::R8);
    image.bytes = test.pixels;
    const Image half = image.Halved();
    EXPECT_EQ(half.size, test.halved);
    EXPECT_EQ(half.bytes, test.expected);
  }
}

TEST(ImageTest, AHalvedCopyAveragesEachChannelApart) {
  Image image({2, 1});
  // Alpha does not weigh the colour: red is (255 + 0) / 2, rounded to 128, though the second pixel
  // is transparent.
  image.bytes = {255, 0, 10, 255, 0, 0, 21, 0};
  EXPECT_EQ(image.Halved().bytes, (std::vector<uint8_t>{128, 0, 16, 128}));
}

}  // namespace
}  // namespace tresses
