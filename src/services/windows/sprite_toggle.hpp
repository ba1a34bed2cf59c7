#pragma once

#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/button.hpp"

namespace tresses {

/// What the buttons that switch a setting have in common: both the button and an image on it show the state.
class SpriteToggle : public Component {
 public:
  Ref<CanvasImage> image;
  Asset<Texture> activeSprite, inactiveSprite, activeButtonSprite, inactiveButtonSprite;

  REFLECT(SpriteToggle, image, activeSprite, inactiveSprite, activeButtonSprite, inactiveButtonSprite)

 protected:
  Event<>& OnClick() const { return Owner().Require<Button>().OnClick; }

  void ShowState(bool on) const {
    image->picture = on ? activeSprite : inactiveSprite;
    Owner().Require<CanvasImage>().picture = on ? activeButtonSprite : inactiveButtonSprite;
  }
};

}  // namespace tresses
