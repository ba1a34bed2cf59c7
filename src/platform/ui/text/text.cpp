/*
 * Checks the ranges of a text's style, and passes text and style to the layout, which decides for
 * itself whether there is anything to work out.
 */
#include "platform/ui/text/text.hpp"

namespace tresses {

void Text::Check(const Checker& check) const {
  check.That(size > 0, "size", "it must be above 0");
  check.That(minScale > 0 && minScale <= 1, "minScale", "it must be above 0 and at most 1");
  check.That(outline >= 0 && outline <= 0.2f, "outline", "it is a share of the size, from 0 to 0.2");
}

const TextLayout& Text::LayOut(const Box& bounds) {
  _layout.Update(text, {bounds, size, minScale, lineHeight, align, wrap});
  return _layout;
}

}  // namespace tresses
