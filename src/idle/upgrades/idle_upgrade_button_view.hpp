#pragma once

#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

class IdleSalonUpgradeWindowView;
class IGoldService;
class IIdleSalonUpgradesService;
struct IdleSalonUpgradeData;

/// One decoration in a spot's window. Its canvas group starts transparent and without input.
class IdleUpgradeButtonView final : public Component {
 public:
  Ref<CanvasImage> itemIcon, cashImage;
  /// Holds the price, until the decoration is bought.
  Ref<SceneObject> locked;
  Ref<SceneObject> selectedImage;
  Ref<Label> cashText;
  Ref<Button> buttonCached;
  Ref<CanvasGroup> canvasGroup;
  Asset<Texture> cashSprite, noCashSprite;
  float fadeInDelay = 0.25f;  ///< seconds that the fade takes

  /// It fades in after `index` times `delay` seconds, and takes taps once all `count` have had their turn.
  void SetUp(IIdleSalonUpgradesService& upgradesService, IdleSalonUpgradeWindowView& window,
             const IdleSalonUpgradeData& upgrade, IGoldService& goldService, int index, float delay,
             int count);
  void OnPurchased();
  const IdleSalonUpgradeData& Upgrade() const { return *_upgradeData; }

  REFLECT(IdleUpgradeButtonView, itemIcon, cashImage, locked, selectedImage, cashText, buttonCached,
          canvasGroup, cashSprite, noCashSprite, fadeInDelay)

 private:
  void ShowState();
  void HandleSelectionChanged();

  const IdleSalonUpgradeData* _upgradeData = nullptr;
  IIdleSalonUpgradesService* _upgradesService = nullptr;
  IGoldService* _goldService = nullptr;
  Ref<IdleSalonUpgradeWindowView> _window;
};

}  // namespace tresses
