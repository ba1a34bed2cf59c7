/*
 * Redraws a priced button from its lock, its cost and the player's gold, once when it is set up
 * and again whenever the selection event is raised.
 */
#include "minigames/shared/priced_item_button.hpp"

#include "minigames/shared/item_button.hpp"

namespace tresses {

void PricedItemButton::Show(const Asset<Texture>& icon, int cost, bool unlocked, IGoldService& goldService,
                            Event<>& onSelected) {
  _goldService = &goldService;
  _cost = cost;
  isLocked = !unlocked;
  _itemImage->picture = icon;
  onSelected.Add(this, &PricedItemButton::UpdateButtonState);
  UpdateButtonState();
}

void PricedItemButton::UpdateButtonState() const {
  _imageSelected->SetActive(IsSelected());
  _imageDefault->SetActive(!IsSelected());
  if (!isLocked) return _locked->SetActive(false);
  ShowPrice(*_locked, *txt_cost, *_noCash, _cost, _goldService->GoldAmount());
}

std::function<void(bool)> PricedItemButton::Unlocker() {
  // Buying an accessory also selects it, which rebuilds the item buttons, so this button may be
  // gone by the time the result arrives.
  return [button = Ref(this)](bool bought) {
    if (!bought || !button) return;
    button->isLocked = false;
    button->UpdateButtonState();
  };
}

}  // namespace tresses
