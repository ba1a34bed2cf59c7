/*
 * Feeds made-up frame times to the scene resolution and watches which level it settles on, without
 * drawing anything. Level 0 is the sharpest, and higher numbers mean fewer pixels, until the last
 * level gives up multisampling instead. Frames well over the budget push the level up, and a long
 * stretch within it brings the level back. A clock kept by the test tells when each change came.
 */
#include "platform/render/scene_resolution.hpp"

#include <gtest/gtest.h>

namespace tresses {
namespace {

constexpr float kBudget = 1.0f / 60;
constexpr glm::ivec2 kPhone{1080, 2400};

// One side is widened before the product, so that the multiplication is done in 64 bits.
int64_t PixelsOf(glm::ivec2 size) { return int64_t{size.x} * size.y; }

/// Feeds frames of `seconds` for `span` seconds, and returns the levels that it passed through, with when.
std::vector<std::pair<float, int>> Feed(SceneResolution& resolution, float span, float seconds,
                                        float& clock) {
  // The clock is the caller's and moves on with each frame, so successive calls continue one
  // timeline. A change is noted at the end of the frame that caused it.
  std::vector<std::pair<float, int>> changes;
  for (const float end = clock + span; clock < end; clock += seconds) {
    const int before = resolution.Level();
    resolution.AddFrame(seconds, kBudget);
    if (resolution.Level() != before) changes.emplace_back(clock + seconds, resolution.Level());
  }
  return changes;
}

TEST(SceneResolutionTest, AScreenWithinTheCapKeepsEveryPixelAndALargerOneShrinksInShape) {
  const SceneResolution resolution;
  for (const glm::ivec2 kept : {glm::ivec2(540, 960), glm::ivec2(768, 1024), glm::ivec2(1000, 1600),
                                glm::ivec2(1600, 1000), glm::ivec2(1, 1)}) {
    EXPECT_EQ(resolution.SizeFor(kept), kept) << kept.x << "x" << kept.y;
  }
  // Sizes are whole pixels, so a shrunk one may miss the cap by a little, but by less than 0.3%,
  // and each side may be off by a pixel from the exact shape.
  for (const glm::ivec2 full :
       {kPhone, glm::ivec2(2400, 1080), glm::ivec2(1440, 3200), glm::ivec2(1001, 1600), glm::ivec2(4096)}) {
    SCOPED_TRACE(testing::Message() << full.x << "x" << full.y);
    const glm::ivec2 size = resolution.SizeFor(full);
    EXPECT_LE(PixelsOf(size), SceneResolution::kMostPixels);
    EXPECT_GT(PixelsOf(size), SceneResolution::kMostPixels * 0.997);
    EXPECT_NEAR(size.x, static_cast<double>(full.x) * size.y / full.y, 1) << "it keeps the screen's shape";
  }
  EXPECT_TRUE(resolution.Multisampled());
}

TEST(SceneResolutionTest, LongFramesStepItDownASecondAtATimeInSmallStepsAndTheSamplesGoLast) {
  SceneResolution resolution;
  float clock = 0;
  // Frames of 0.04 s take 2.4 times the budget, so each second of them costs one level.
  const auto changes = Feed(resolution, 12, 0.04f, clock);

  ASSERT_EQ(changes.size(), SceneResolution::kLowest);
  for (size_t i = 0; i < changes.size(); ++i) {
    EXPECT_NEAR(changes[i].first, i + 1.0f, 0.05f) << "a verdict takes a second of frames";
    EXPECT_EQ(changes[i].second, i + 1);
  }
  // The same steps, one by one, on a phone's screen.
  SceneResolution stepping;
  float time = 0;
  glm::ivec2 last = stepping.SizeFor(kPhone);
  for (int level = 1; level <= SceneResolution::kLowest; ++level) {
    // Slightly more than a second holds one verdict but not two, so each call moves a single
    // level.
    Feed(stepping, 1.01f, 0.04f, time);
    ASSERT_EQ(stepping.Level(), level);
    const glm::ivec2 size = stepping.SizeFor(kPhone);
    if (level < SceneResolution::kLowest) {
      EXPECT_TRUE(stepping.Multisampled()) << level;
      EXPECT_LT(PixelsOf(size), PixelsOf(last)) << level;
      EXPECT_GT(PixelsOf(size), PixelsOf(last) * 0.8) << "a step is too small to see jump, at " << level;
    } else {
      EXPECT_FALSE(stepping.Multisampled());
      EXPECT_EQ(size, last) << "the last step gives up the samples and keeps the size";
    }
    last = size;
  }
  EXPECT_GT(PixelsOf(last), SceneResolution::kMostPixels * 0.49) << "at worst it keeps half the pixels";
  Feed(stepping, 30, 0.1f, time);
  EXPECT_EQ(stepping.Level(), SceneResolution::kLowest) << "it goes no lower";
}

TEST(SceneResolutionTest, AStrayLongFrameOrAWaveringBeatLeavesItWhereItIs) {
  SceneResolution resolution;
  // One frame in five takes 34 ms, which lifts the mean to about 20 ms against a budget of 16.7.
  // Comparing the plain mean with the budget would therefore step down, and the level must not
  // move in this whole minute.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    float seconds = kBudget + (frame % 3 - 1) * 0.002f;  // a display's beat wavers
    if (frame % 5 == 0) seconds = 0.034f;                // a dropped frame now and then
    if (frame % 600 == 7) seconds = 0.6f;                // a scene's load
    resolution.AddFrame(seconds, kBudget);
    ASSERT_EQ(resolution.Level(), 0) << frame;
  }
}

TEST(SceneResolutionTest, RoomBringsTheSamplesBackFirstAndThenEveryPixel) {
  SceneResolution resolution;
  float clock = 0;
  Feed(resolution, 8, 0.05f, clock);
  ASSERT_EQ(resolution.Level(), SceneResolution::kLowest);

  // Frames that exactly meet the budget count as room, since a display that waits for its beat
  // never shows shorter ones.
  const auto changes = Feed(resolution, 60, kBudget, clock);
  ASSERT_EQ(changes.size(), SceneResolution::kLowest);
  // The lowest level differs from the one above it in multisampling alone, so this first step back
  // returns the samples.
  EXPECT_EQ(changes.front().second, SceneResolution::kLowest - 1);
  for (size_t i = 1; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].second, changes[i - 1].second - 1);
    EXPECT_GE(changes[i].first - changes[i - 1].first, 3.9f) << "each step up waits for seconds of room";
  }
  EXPECT_EQ(resolution.SizeFor(kPhone), SceneResolution().SizeFor(kPhone));
  EXPECT_EQ(resolution.SizeFor({540, 960}), glm::ivec2(540, 960));
  EXPECT_TRUE(resolution.Multisampled());
}

/// A scene that the phone can draw in time at the third level, but not at the second.
TEST(SceneResolutionTest, ALevelThatCannotBeBorneIsTriedLessAndLessOften) {
  SceneResolution resolution;
  const auto full = static_cast<float>(PixelsOf(SceneResolution().SizeFor(kPhone)));
  int changes = 0;
  float atBorne = 0, clock = 0;
  while (clock < 600) {
    // Frames cost in proportion to the pixels; the display waits for the next beat.
    const float pixels = static_cast<float>(PixelsOf(resolution.SizeFor(kPhone)));
    const float work = 0.022f * pixels / full;
    // At full size the work is 22 ms, or 1.32 beats, so the frame takes two. One beat is enough at
    // about 0.76 of the pixels or fewer. The small subtraction keeps work that just fits from
    // being rounded up to another beat.
    const float seconds = std::ceil(work / kBudget - 0.01f) * kBudget;
    const int before = resolution.Level();
    resolution.AddFrame(seconds, kBudget);
    clock += seconds;
    // The first minute is left for finding the level, and the remaining 540 seconds are judged.
    if (clock > 60) {
      changes += resolution.Level() != before;
      if (resolution.Level() == 2) atBorne += seconds;
      ASSERT_LE(resolution.Level(), 2) << "it never goes lower than it must, at " << clock;
    }
  }
  EXPECT_GT(atBorne / 540, 0.97f);
  // A try costs two changes, one up and one back down. The division is whole, 540 / 64 = 8, so at
  // most 18 changes are allowed.
  EXPECT_LE(changes, 2 * (540 / 64 + 1)) << "after a minute it tries a step up about once a minute";
  EXPECT_GT(changes, 0) << "it does keep trying";
}

}  // namespace
}  // namespace tresses
