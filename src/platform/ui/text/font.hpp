#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/box.hpp"

struct stbtt_fontinfo;

namespace tresses {

/// The distance to a glyph's edge, sampled on a grid. One field serves every size, weight and outline.
struct GlyphField {
  glm::ivec2 size{0};           ///< zero for a blank
  std::vector<uint8_t> values;  ///< rows from the bottom up
  Box bounds;                   ///< ems, from the pen on the baseline
};

/// The game's one typeface, which the build puts into the program. Measures are in ems.
class Font {
 public:
  /// A field's value is `kEdge` on the edge, and falls by 1 (of 0..1) for every `kSpan` ems outwards.
  static constexpr float kEdge = 0.75f;
  static constexpr float kSpan = 1.0f / 3;
  static constexpr float kSamplesPerEm = 56;
  static constexpr float kCapHeight = 0.7f;

  static Font& Get();

  /// A character that the typeface lacks gets the glyph of a question mark.
  int GlyphOf(char32_t character) const;
  float Advance(int glyph) const;
  float Kerning(int left, int right) const;
  /// Made on first use.
  const GlyphField& FieldOf(int glyph);

 private:
  Font();
  ~Font();

  std::unique_ptr<stbtt_fontinfo> _face;
  float _emsPerUnit;
  std::map<int, GlyphField> _fields;
};

}  // namespace tresses
