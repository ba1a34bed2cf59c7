/*
 * Fills a tray with swatches and then turns the row into an endless one. The layout group places
 * the swatches while it is on, and is switched off before the carousel takes over, so all passes
 * must be added before MakeEndless.
 */
#include "minigames/styling/coloring/window/color_tray.hpp"

#include "platform/ui/controls/carousel.hpp"

namespace tresses {

void ColorTray::AddPass(const Asset<HairColorConfig>& first,
                        const std::vector<Asset<HairColorConfig>>& colors) const {
  const auto add = [&](const Asset<HairColorConfig>& color) {
    Instantiate(swatch, &content->Owner()).SetUp(color, color->topColor);
  };
  scrollArea->SetPosition(0);
  content->Owner().Require<LayoutGroup>().SetEnabled(true);
  add(first);
  for (const Asset<HairColorConfig>& color : colors) {
    // With `first` B and colours A, B, C, a pass reads B, A, C.
    if (color != first) add(color);
  }
}

void ColorTray::MakeEndless() const {
  content->Owner().Require<LayoutGroup>().SetEnabled(false);
  if (!scrollArea->Owner().Get<Carousel>()) scrollArea->Owner().Add<Carousel>();
}

void ColorTray::RemoveCarousel() const {
  if (auto* carousel = scrollArea->Owner().Get<Carousel>()) Destroy(*carousel);
}

}  // namespace tresses
