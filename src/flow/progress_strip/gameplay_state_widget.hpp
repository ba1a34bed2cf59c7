/*
 * Shows a state's icon in one of three looks: plain, active or complete. `Initialize` sets the
 * picture and starts plain; afterwards the strip calls `Refresh`, which sets all the parts each
 * time.
 */
#pragma once

#include "platform/ui/canvas_image.hpp"

namespace tresses {

/// One _icon of the progress strip.
class GameplayStateWidget final : public Component {
 public:
  Ref<CanvasImage> _backgroundActive, _backgroundComplete, _icon, _checkmark;

  void Initialize(const Asset<Texture>& picture) {
    _icon->picture = picture;
    Refresh(false, false);
  }

  void Refresh(bool isComplete, bool isActive) {
    _backgroundComplete->Owner().SetActive(isComplete);
    _checkmark->Owner().SetActive(isComplete);
    _backgroundActive->Owner().SetActive(isActive);
  }

  REFLECT(GameplayStateWidget, _backgroundActive, _backgroundComplete, _icon, _checkmark)
};

}  // namespace tresses
