#include "platform/ui/label.hpp"

#include "platform/ui/draw/painter.hpp"

namespace tresses {
namespace {

/// In ems, from the pen.
constexpr Box kCaret{{0.04f, -0.14f}, {0.12f, 0.84f}};

}  // namespace

REGISTER_TYPE(Label);

void Label::Paint(Painter& painter, const Box& bounds) {
  if (color.a <= 0) return;
  const TextLayout& layout = LayOut(bounds);
  const float em = layout.Size();
  // Each layer goes under all of the next, so that no letter's outline covers its neighbour.
  const auto paintLayer = [&](float lowered, float thickening, Color ink) {
    for (const TextLayout::Character& character : Visible(layout))
      painter.DrawGlyph(character.glyph, character.pen - Vec2(0, lowered * em), em, thickening, ink);
  };
  const Color edge = outlineColor.WithAlpha(outlineColor.a * color.a);
  if (drop > 0) paintLayer(drop, weight + outline, edge);
  if (outline > 0) paintLayer(0, weight + outline, edge);
  paintLayer(0, weight, color);

  if (!showsCaret) return;
  const Box caret = Box{kCaret.min * em, kCaret.max * em}.Moved(layout.End());
  painter.DrawPicture(caret, painter.SourceOf({}), {}, color);
}

}  // namespace tresses
