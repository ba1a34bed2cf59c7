#pragma once

#include "platform/ui/controls/scroll_area.hpp"

namespace tresses {

/// Makes the scroll area of its object endless from the moment it is added: an item that leaves at one end
/// comes back at the other. The items stand in a row whose layout group is switched off, and are enough to
/// fill the view. Removing it leaves them where they are.
class Carousel final : public Component {
 public:
  void Wrap();

  REFLECT(Carousel)

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<ScrollArea> _area;
};

}  // namespace tresses
