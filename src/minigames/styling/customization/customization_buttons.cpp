/*
 * Connects the type and item buttons to their configs. A type button announces its config through
 * a shared event, while an item button asks the service to select its item or, while locked, to
 * unlock it.
 */
#include "minigames/styling/customization/customization_buttons.hpp"

namespace tresses {

REGISTER_TYPE(CustomizationTypeView);
REGISTER_TYPE(CustomizationButtonView);

void CustomizationTypeView::Setup(const CustomizationTypeConfig& typeConfig, bool unlocked) {
  // Keeps the address, so the config must outlive the view.
  config = &typeConfig;
  image->picture = unlocked ? config->unlockedSprite : config->lockedSprite;
  // A locked type stays visible with its locked picture but takes no clicks.
  button->interactable = unlocked;
  AddListener([this] { OnButtonPressed.Raise(*config); });
}

void CustomizationButtonView::Construct(IGoldService& goldService, ICustomizationService& service) {
  _goldService = &goldService;
  _service = &service;
}

void CustomizationButtonView::SetUp(const CustomizationItemConfig& item, bool unlocked) {
  _itemConfig = &item;
  Show(item.icon, item.unlockCost, unlocked, *_goldService, _service->OnItemSelected);
  _button->OnClick.Add(this, &CustomizationButtonView::SelectItem);
}

void CustomizationButtonView::SelectItem() { isLocked ? UnlockItem() : _service->SelectItem(*_itemConfig); }

void CustomizationButtonView::UnlockItem() { _service->UnlockItem(*_itemConfig, Unlocker()); }

}  // namespace tresses
