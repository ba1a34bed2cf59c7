#pragma once

#include "platform/ui/canvas_image.hpp"

namespace tresses {

/// One level dot on the way to the next feature.
class FeatureUnlockWidgetView final : public Component {
 public:
  Ref<CanvasImage> _unlockedImage, _currentImage, _rewardImage;
  /// The line to the next dot.
  Ref<CanvasImage> _connector;

  void Initialize(bool done, bool current, bool reward) {
    _unlockedImage->SetEnabled(done);
    _currentImage->SetEnabled(current);
    _rewardImage->SetEnabled(reward);
    _connector->SetEnabled(!reward);
  }

  REFLECT(FeatureUnlockWidgetView, _unlockedImage, _currentImage, _rewardImage, _connector)
};

}  // namespace tresses
