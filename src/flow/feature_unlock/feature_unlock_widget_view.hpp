#pragma once

#include "platform/ui/canvas_image.hpp"

namespace tresses {

/// One level dot on the way to the next feature.
class FeatureUnlockWidgetView final : public Component {
 public:
  Ref<CanvasImage> unlockedImage, currentImage, rewardImage;
  /// The line to the next dot.
  Ref<CanvasImage> connector;

  void Initialize(bool done, bool current, bool reward) {
    unlockedImage->SetEnabled(done);
    currentImage->SetEnabled(current);
    rewardImage->SetEnabled(reward);
    connector->SetEnabled(!reward);
  }

  REFLECT(FeatureUnlockWidgetView, unlockedImage, currentImage, rewardImage, connector)
};

}  // namespace tresses
