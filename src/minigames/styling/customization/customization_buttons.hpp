/*
 * Declares the buttons for choosing a type of customization and then an item in it. Type buttons
 * report through one static event, so a listener need not know the single views. Item buttons
 * build on the shared priced button and ask the service which item is selected.
 */
#pragma once

#include "minigames/shared/priced_item_button.hpp"
#include "minigames/styling/customization/i_customization_service.hpp"

namespace tresses {

class CustomizationTypeView final : public Component {
 public:
  static inline Event<const CustomizationTypeConfig&> OnButtonPressed;

  Ref<Button> button;
  Ref<CanvasImage> image;
  // Null until Setup, which must come before a click.
  const CustomizationTypeConfig* config = nullptr;

  void Setup(const CustomizationTypeConfig& typeConfig, bool unlocked);
  void AddListener(std::function<void()> action) { button->OnClick.Add(this, std::move(action)); }

  void Reset() {
    button = Owner().GetInChildren<Button>();
    image = Owner().GetInChildren<CanvasImage>();
  }

  REFLECT(CustomizationTypeView, button, image, Reset)
};

class CustomizationButtonView final : public PricedItemButton {
 public:
  void Construct(IGoldService& goldService, ICustomizationService& service);
  void SetUp(const CustomizationItemConfig& item, bool unlocked);
  /// What a click does.
  void SelectItem();
  void UnlockItem();

  // Compares by identity, not by item id, so SetUp must be given the same config object that the
  // service selects.
  bool IsSelected() const override { return _service->SelectedItem() == _itemConfig; }

  REFLECT_DERIVED(CustomizationButtonView, PricedItemButton)

 private:
  IGoldService* _goldService = nullptr;
  ICustomizationService* _service = nullptr;
  const CustomizationItemConfig* _itemConfig = nullptr;
};

}  // namespace tresses
