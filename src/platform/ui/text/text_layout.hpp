#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/ui/box.hpp"
#include "platform/ui/text/utf8.hpp"

namespace tresses {

/// Where each character of a text stands in a rectangle.
class TextLayout {
 public:
  /// As in `Text`. Along an axis on which `bounds` has no extent the text is not confined.
  struct Options {
    Box bounds;
    float size = 0, minScale = 1, lineHeight = 1;
    Vec2 align{0};
    bool wrap = false;

    friend bool operator==(const Options&, const Options&) = default;
  };

  struct Character {
    char32_t code;
    int glyph;
    float advance;  ///< ems, with the kerning towards the next one
    Vec2 pen;       ///< on the baseline, in the rectangle's units
  };

  /// Does nothing when text and options are those of the last call.
  void Update(std::string_view text, const Options& options);

  std::span<const Character> Characters() const { return _characters; }
  /// The em, after shrinking.
  float Size() const { return _size; }
  size_t LineCount() const { return _lines.size(); }
  /// The pen after the last character.
  Vec2 End() const { return _end; }
  /// Counts the changes.
  int Version() const { return _version; }

 private:
  struct Line {
    size_t begin, end;
    float width;  ///< ems, without the blanks at its end
  };

  void Shape();
  Line TakeLine(size_t begin, float widest) const;
  /// Breaks the lines for an em of `size`; returns the factor by which they could grow and still fit.
  float Break(float size);
  void Shrink();
  void Position();

  std::string _text;
  Options _options;
  std::vector<Character> _characters;
  std::vector<Line> _lines;
  float _size = 0;
  Vec2 _end{0};
  int _version = 0;
};

}  // namespace tresses
