/*
 * Ties the tab and item buttons to the accessory service: clicks go to the service, and its
 * selection event redraws the item buttons, while tabs wait for their owner to light them.
 */
#include "minigames/styling/accessories/accessory_buttons.hpp"

namespace tresses {

REGISTER_TYPE(AccessoryTabButtonView);
REGISTER_TYPE(AccessoryButtonView);
REGISTER_TYPE(HeadbandView);

void AccessoryTabButtonView::Initialize(const AccessoryItemsCategoryConfig& category,
                                        IAccessoryService& service) {
  _category = &category;
  _icon->Owner().SetActive(category.showIcon);
  _icon->picture = category.icon;
  _nameLabel->SetText(category.uiName);
  SetSelected(false);
  _button->OnClick.Add(this, [&category, &service] { service.SelectAccessoryCategory(category); });
}

void AccessoryTabButtonView::SetSelected(bool selected) const {
  _imageActive->SetActive(selected);
  _imageInactive->SetActive(!selected);
}

void AccessoryButtonView::SetUp(IGoldService& goldService, const AccessoryItemsConfig& item,
                                IAccessoryService& service, bool unlocked) {
  // Both fields must be set before Show, which draws the button at once and so calls IsSelected,
  // which reads them.
  _item = &item;
  _accessoryService = &service;
  Show(item.icon, item.unlockCost, unlocked, goldService, service.OnAccessorySelected);
  _button->OnClick.Add(this, &AccessoryButtonView::SelectAccessory);
}

void AccessoryButtonView::SelectAccessory() {
  // A successful purchase also puts the accessory on, so a locked item needs no second click.
  isLocked ? UnlockAccesssory() : _accessoryService->SelectAccessory(*_item);
}

void AccessoryButtonView::UnlockAccesssory() { _accessoryService->UnlockAccessory(*_item, Unlocker()); }

}  // namespace tresses
