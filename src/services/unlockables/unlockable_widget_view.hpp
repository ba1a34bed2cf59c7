#pragma once

#include "platform/ui/canvas_image.hpp"
#include "services/unlockables/unlockables_config.hpp"

namespace tresses {

/// One item in the shop's grid.
class UnlockableWidgetView final : public Component {
 public:
  Event<const UnlockableConfig&> OnItemClicked;

  Ref<CanvasImage> uiImage;
  /// One of them shows at a time.
  Ref<CanvasGroup> lockedGroup, unlockedGroup, selectedGroup;

  void Initialize(const UnlockableConfig& item);
  const UnlockableConfig& Item() const { return *_item; }
  void Refresh(bool bought, bool selected) const;

  REFLECT(UnlockableWidgetView, uiImage, lockedGroup, unlockedGroup, selectedGroup)

 private:
  const UnlockableConfig* _item = nullptr;
};

}  // namespace tresses
