#pragma once

#include <iterator>
#include <limits>
#include <string>

#include "platform/ui/element.hpp"
#include "platform/ui/text/text_layout.hpp"

namespace tresses {

/// What the labels of the interface and of the world have in common. Measures other than `size` are shares
/// of the size, so that a style holds at any size and when the text shrinks to fit.
class Text : public Element {
 public:
  static constexpr int kAllCharacters = std::numeric_limits<int>::max();

  std::string text;  ///< UTF-8
  float size = 28;   ///< of an em
  Color color;
  /// Where the text stands in its rectangle, from the lower left.
  Vec2 align{0.5f};
  /// Breaks lines at blanks, and not only at line feeds.
  bool wrap = false;
  /// Text that is too large for its rectangle shrinks, but no further than to this share.
  float minScale = 0.4f;
  float lineHeight = 1.15f;
  /// Thickens the strokes on each side.
  float weight = 0.012f;
  float outline = 0;  ///< up to 0.2
  Color outlineColor = kBlack;
  /// How far the outline is drawn out downwards, like the lip of a button.
  float drop = 0;
  /// The rest keep their room, so a text can be typed out without its lines changing.
  int visibleCharacters = kAllCharacters;

  /// These reuse the text's memory.
  void SetText(std::string_view newText) { text = newText; }
  /// Room for a text of up to `bytes`, for one that code sets while the game runs: setting it then allocates
  /// nothing.
  void MakeRoom(size_t bytes) { text.reserve(bytes); }
  template <class... Args>
  void Format(fmt::format_string<Args...> format, Args&&... args) {
    text.clear();
    fmt::format_to(std::back_inserter(text), format, std::forward<Args>(args)...);
  }

  int CharacterCount() const { return CountCharacters(text); }

  void Check(const Checker& check) const override;

  REFLECT(Text, text, size, color, align, wrap, minScale, lineHeight, weight, outline, outlineColor, drop,
          visibleCharacters)

 protected:
  /// Worked out anew only when something has changed.
  const TextLayout& LayOut(const Box& bounds);
  std::span<const TextLayout::Character> Visible(const TextLayout& layout) const {
    return layout.Characters().first(
        std::min<size_t>(std::max(visibleCharacters, 0), layout.Characters().size()));
  }

 private:
  TextLayout _layout;
};

}  // namespace tresses
