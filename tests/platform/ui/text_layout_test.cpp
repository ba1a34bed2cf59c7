/*
 * Lays out short texts at size 20 and checks line count, final size, pen positions and decoded
 * characters. LayOut builds a fresh layout for each call, so no case depends on another.
 */
#include "platform/ui/text/text_layout.hpp"

#include <gtest/gtest.h>

#include "platform/ui/text/font.hpp"

namespace tresses {
namespace {

TextLayout LayOut(std::string_view text, Vec2 room, bool wrap, Vec2 align = Vec2(0)) {
  TextLayout layout;
  // A minimum scale of 0.5 means that text shrinks to 10 at the least, and overflows if that is
  // still too large.
  layout.Update(text,
                {.bounds = {Vec2(0), room}, .size = 20, .minScale = 0.5f, .align = align, .wrap = wrap});
  return layout;
}

TEST(TextLayoutTest, WrapsAtBlanksAndShrinksToFit) {
  const struct {
    const char* text;
    Vec2 room;
    bool wrap;
    size_t lines;
    float leastSize, mostSize;
  } cases[] = {
      {"", {100, 100}, true, 1, 20, 20},
      {"one\n\nthree", {100, 100}, false, 3, 20, 20},
      {"a lovely long braid", {100, 100}, true, 2, 20, 20},
      {"a lovely long braid", {100, 30}, true, 2, 14, 15},
      {"a lovely long braid", {100, 100}, false, 1, 10.5f, 13},
      {"a lovely long braid", {0, 0}, true, 1, 20, 20},
      {"Einstellungen", {100, 100}, true, 1, 13, 17},
      {"far too long for so little room", {50, 100}, false, 1, 10, 10},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.text);
    // Empty text still has one line, a room of zero neither wraps nor shrinks, and a single word
    // too wide for its line shrinks instead of breaking.
    const TextLayout layout = LayOut(entry.text, entry.room, entry.wrap);
    EXPECT_EQ(layout.LineCount(), entry.lines);
    EXPECT_GE(layout.Size(), entry.leastSize);
    EXPECT_LE(layout.Size(), entry.mostSize);
  }
}

TEST(TextLayoutTest, KernsAndAligns) {
  const Font& font = Font::Get();
  // Without kerning the second letter would start a full advance of T further on.
  EXPECT_LT(LayOut("To", {100, 40}, false).Characters()[1].pen.x,
            20 * font.Advance(font.GlyphOf('T')) - 0.5f);

  const TextLayout centred = LayOut("Done", {100, 40}, false, Vec2(0.5f));
  // Centred text has as much room to its left as to its right.
  EXPECT_NEAR(centred.Characters()[0].pen.x, 100 - centred.End().x, 1e-3f);
  EXPECT_NEAR(centred.End().y, 20 - 20 * Font::kCapHeight / 2, 1e-3f);
}

TEST(TextLayoutTest, ReadsUtf8AndSurvivesBrokenBytes) {
  const TextLayout layout = LayOut("é…\xE2\x80x\xFF\xC3", {0, 0}, false);
  std::u32string codes;
  for (const TextLayout::Character& character : layout.Characters()) codes += character.code;
  // The cut-off sequence E2 80 becomes one replacement character and leaves the x after it intact;
  // FF and the lone C3 give one each.
  EXPECT_EQ(codes, U"é…\uFFFDx\uFFFD\uFFFD");
}

}  // namespace
}  // namespace tresses
