#pragma once

#include "platform/ui/text/text.hpp"

namespace tresses {

/// Text in an interface object's rectangle.
class Label final : public Text {
 public:
  /// Draws a text cursor after the last character.
  bool showsCaret = false;

  void Paint(Painter& painter, const Box& bounds) override;

  REFLECT_DERIVED(Label, Text)
};

}  // namespace tresses
