/*
 * Places each character of a text in a rectangle. The steps build on each other: shaping yields
 * glyphs with advances in ems, shrinking settles the em and the line breaks, and positioning turns
 * both into pens in the rectangle's units. Lines are index ranges into the characters, so they
 * hold only until the text is shaped again.
 */
#include "platform/ui/text/text_layout.hpp"

#include <limits>

#include "platform/ui/text/font.hpp"

namespace tresses {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
/// Wrapped text shrinks in steps, since each size breaks it differently.
constexpr float kShrinkStep = 0.96f;

}  // namespace

void TextLayout::Update(std::string_view text, const Options& options) {
  // Version 0 means that nothing was laid out yet, so the first call goes through even with an
  // empty text and default options.
  if (_version > 0 && text == _text && options == _options) return;
  _text = text;
  _options = options;
  ++_version;
  Shape();
  Shrink();
  Position();
}

void TextLayout::Shape() {
  const Font& font = Font::Get();
  _characters.clear();
  for (std::string_view rest = _text; !rest.empty();) {
    const char32_t code = TakeCharacter(rest);
    // Control characters take the glyph of a blank, but keep their code, by which `TakeLine` finds
    // line feeds.
    const int glyph = font.GlyphOf(code < ' ' ? ' ' : code);
    if (!_characters.empty()) _characters.back().advance += font.Kerning(_characters.back().glyph, glyph);
    _characters.push_back({code, glyph, font.Advance(glyph)});
  }
}

/// A word is never cut: one that is wider than the line makes the text shrink instead.
TextLayout::Line TextLayout::TakeLine(size_t begin, float widest) const {
  Line line{begin, begin, 0};
  Line upToLastBlank = line;
  float pen = 0;
  while (line.end < _characters.size()) {
    const Character& character = _characters[line.end++];
    if (character.code == '\n') break;
    pen += character.advance;
    if (character.code == ' ') {
      // The blank moves the pen but not the width. With advances of 0.5 and room for 2.2, "ab cd"
      // overflows at "d" (2.5) and falls back to "ab ", of width 1; the next line starts at "c".
      upToLastBlank = line;
    } else if (pen > widest && upToLastBlank.width > 0) {
      return upToLastBlank;
    } else {
      line.width = pen;
    }
  }
  return line;
}

float TextLayout::Break(float size) {
  Vec2 room = _options.bounds.Size() / size;
  // An axis without extent gets endless room, and so never asks for shrinking.
  room = {room.x > 0 ? room.x : kEndless, room.y > 0 ? room.y : kEndless};
  _lines.clear();
  float width = 0;
  // Runs at least once, so an empty text has one line as well, on which the heights below rely.
  do {
    _lines.push_back(TakeLine(_lines.empty() ? 0 : _lines.back().end, _options.wrap ? room.x : kEndless));
    width = std::max(width, _lines.back().width);
  } while (_lines.back().end < _characters.size());
  // In ems: three lines at a line height of 1.15 take 1 + 2 * 1.15 = 3.3.
  const float height = 1 + (_lines.size() - 1) * _options.lineHeight;
  return std::min(width > 0 ? room.x / width : kEndless, room.y / height);
}

void TextLayout::Shrink() {
  const float least = _options.size * _options.minScale;
  _size = _options.size;
  // Without wrapping the breaks do not depend on the size, so one call gives the exact factor.
  // With it, each smaller size is broken anew, and since `Break` comes first in the loop's
  // condition, the lines match the final size even at the least one.
  if (!_options.wrap) {
    _size = std::max(_size * std::min(Break(_size), 1.0f), least);
    return;
  }
  while (Break(_size) < 1 && _size > least) _size = std::max(_size * kShrinkStep, least);
}

/// Each line is an em high with its capitals in the middle, so centred text looks centred.
void TextLayout::Position() {
  const Box& bounds = _options.bounds;
  const float height = (1 + (_lines.size() - 1) * _options.lineHeight) * _size;
  const float top = bounds.min.y + (bounds.Size().y - height) * _options.align.y + height;
  // The baseline lies 0.85 em below the line's top, which leaves 0.15 em above the capitals and
  // 0.15 below them.
  float baseline = top - (1 + Font::kCapHeight) / 2 * _size;
  for (const Line& line : _lines) {
    // Set before the characters are walked, so that `End` has a place for an empty text too.
    _end = {bounds.min.x + (bounds.Size().x - line.width * _size) * _options.align.x, baseline};
    for (size_t i = line.begin; i < line.end; ++i) {
      _characters[i].pen = _end;
      _end.x += _characters[i].advance * _size;
    }
    baseline -= _options.lineHeight * _size;
  }
}

}  // namespace tresses
