#pragma once

#include "flow/gold/gold_service.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

/// The button of something to wear, which may have to be bought first.
class PricedItemButton : public Component {
 public:
  Ref<Button> _button;
  Ref<SceneObject> _imageDefault, _imageSelected;
  Ref<CanvasImage> _itemImage;
  Ref<SceneObject> _locked, _noCash;
  Ref<Label> txt_cost;
  bool isLocked = false;

  virtual bool IsSelected() const = 0;
  bool CanBePicked() const { return !isLocked || _goldService->HasGold(_cost); }
  void UpdateButtonState() const;
  /// In place of the icon that the button was set up with.
  void ShowIcon(const Asset<Texture>& icon) { _itemImage->picture = icon; }

  REFLECT(PricedItemButton, _button, _imageDefault, _imageSelected, _itemImage, _locked, _noCash, txt_cost,
          isLocked)

 protected:
  /// The button looks at its state anew whenever `onSelected` is raised.
  void Show(const Asset<Texture>& icon, int cost, bool unlocked, IGoldService& goldService,
            Event<>& onSelected);
  /// Takes the lock off once the item is bought.
  std::function<void(bool)> Unlocker();

 private:
  IGoldService* _goldService = nullptr;
  int _cost = 0;
};

}  // namespace tresses
