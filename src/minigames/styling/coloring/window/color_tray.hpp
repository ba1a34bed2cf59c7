#pragma once

#include "minigames/styling/coloring/window/coloring_buttons.hpp"
#include "platform/ui/controls/scroll_area.hpp"

namespace tresses {

/// One of the window's rows of swatches.
struct ColorTray {
  Ref<ScrollArea> scrollArea;
  /// The parent of the swatches. It has a layout group.
  Ref<Rect> content;
  Template<HairColoringButtonView> swatch;

  /// Appends `first`, and then all the other `colors`.
  void AddPass(const Asset<HairColorConfig>& first, const std::vector<Asset<HairColorConfig>>& colors) const;
  /// The swatches must have been laid out, which happens at the end of a frame.
  void MakeEndless() const;
  void RemoveCarousel() const;
};

}  // namespace tresses
