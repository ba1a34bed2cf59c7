#pragma once

#include "platform/ui/canvas_image.hpp"

namespace tresses {

/// One icon of the progress strip.
class GameplayStateWidget final : public Component {
 public:
  Ref<CanvasImage> backgroundActive, backgroundComplete, icon, checkmark;

  void Initialize(const Asset<Texture>& picture) {
    icon->picture = picture;
    Refresh(false, false);
  }

  void Refresh(bool isComplete, bool isActive) {
    backgroundComplete->Owner().SetActive(isComplete);
    checkmark->Owner().SetActive(isComplete);
    backgroundActive->Owner().SetActive(isActive);
  }

  REFLECT(GameplayStateWidget, backgroundActive, backgroundComplete, icon, checkmark)
};

}  // namespace tresses
