/*
 * Looks up glyphs, their widths and their distance fields in one typeface compiled into the
 * program, by way of stb_truetype. A caller turns a character into a glyph number first and passes
 * that number to the other methods. Fields are made on demand and kept in a map, so each glyph is
 * rasterised once.
 */
#include "platform/ui/text/font.hpp"

#include <cmath>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>

namespace tresses {
namespace {

constexpr unsigned char kFontFile[] = {
#include "font_file.inc"
};

// Positive, and `lround` is not `constexpr`.
constexpr float kPaddingSamples = Font::kEdge * Font::kSpan * Font::kSamplesPerEm;
// 0.75 * 1/3 em * 56 samples makes 14, the distance over which a value falls from the edge to 0. A
// smaller margin would cut the slope off.
constexpr int kPadding = static_cast<int>(kPaddingSamples + 0.5f);  // NOLINT(bugprone-incorrect-roundings)

}  // namespace

Font& Font::Get() {
  static Font font;
  return font;
}

Font::Font() : _face(std::make_unique<stbtt_fontinfo>()) {
  stbtt_InitFont(_face.get(), kFontFile, 0);
  // Scaling the em to 1 pixel gives the factor from font units to ems.
  _emsPerUnit = stbtt_ScaleForMappingEmToPixels(_face.get(), 1);
}

Font::~Font() = default;

int Font::GlyphOf(char32_t character) const {
  const int glyph = stbtt_FindGlyphIndex(_face.get(), static_cast<int>(character));
  // Glyph 0 is stb_truetype's answer for a character that the typeface lacks.
  return glyph != 0 ? glyph : stbtt_FindGlyphIndex(_face.get(), '?');
}

float Font::Advance(int glyph) const {
  int advance = 0;
  stbtt_GetGlyphHMetrics(_face.get(), glyph, &advance, nullptr);
  return advance * _emsPerUnit;
}

float Font::Kerning(int left, int right) const {
  return stbtt_GetGlyphKernAdvance(_face.get(), left, right) * _emsPerUnit;
}

const GlyphField& Font::FieldOf(int glyph) {
  // A map keeps its entries in place, so references handed out earlier survive later insertions.
  const auto [entry, isNew] = _fields.try_emplace(glyph);
  GlyphField& field = entry->second;
  if (!isNew) return field;

  glm::ivec2 size{0}, topLeft{0};  // y down
  unsigned char* values =
      stbtt_GetGlyphSDF(_face.get(), kSamplesPerEm * _emsPerUnit, glyph, kPadding,
                        static_cast<unsigned char>(std::lround(kEdge * 255)), 255 / (kSpan * kSamplesPerEm),
                        &size.x, &size.y, &topLeft.x, &topLeft.y);
  // A blank has no outline and yields null. Its empty entry stays, so it is not tried again.
  if (!values) return field;
  field.size = size;
  // stb_truetype delivers the top row first, so the rows are copied in reverse.
  for (int row = size.y - 1; row >= 0; --row)
    field.values.insert(field.values.end(), values + ptrdiff_t{row} * size.x,
                        values + ptrdiff_t{row + 1} * size.x);
  stbtt_FreeSDF(values, nullptr);
  // Flips y: a top at -40 with 50 rows puts the lower edge at 40 - 50 = -10, below the baseline.
  const Vec2 corner(topLeft.x, -topLeft.y - size.y);
  field.bounds = {corner / kSamplesPerEm, (corner + Vec2(size)) / kSamplesPerEm};
  return field;
}

}  // namespace tresses
