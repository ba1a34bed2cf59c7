/*
 * Declares the buttons of the accessory screen and a movable headband. A button learns its config
 * and service from its set-up call, which must come before a click or a question about its state.
 */
#pragma once

#include "minigames/shared/priced_item_button.hpp"
#include "minigames/styling/accessories/i_accessory_service.hpp"

namespace tresses {

class AccessoryTabButtonView final : public Component {
 public:
  Ref<Button> _button;
  Ref<CanvasImage> _icon;
  Ref<Label> _nameLabel;
  Ref<SceneObject> _imageActive, _imageInactive;

  void Initialize(const AccessoryItemsCategoryConfig& category, IAccessoryService& service);
  void SetSelected(bool selected) const;
  const AccessoryItemsCategoryConfig* Category() const { return _category; }

  REFLECT(AccessoryTabButtonView, _button, _icon, _nameLabel, _imageActive, _imageInactive)

 private:
  // Null until Initialize. The window compares this address with the current category to decide
  // which tab to light.
  const AccessoryItemsCategoryConfig* _category = nullptr;
};

class AccessoryButtonView final : public PricedItemButton {
 public:
  void SetUp(IGoldService& goldService, const AccessoryItemsConfig& item, IAccessoryService& service,
             bool unlocked);
  /// What a click does.
  void SelectAccessory();
  void UnlockAccesssory();

  // Valid only after SetUp, since it dereferences a pointer that starts as null.
  const AccessoryItemsConfig& Item() const { return *_item; }
  // Compares addresses, not ids, so the service must report the same config object that SetUp was
  // given.
  bool IsSelected() const override { return _accessoryService->CurrentAccessory() == _item; }

  REFLECT_DERIVED(AccessoryButtonView, PricedItemButton)

 private:
  const AccessoryItemsConfig* _item = nullptr;
  IAccessoryService* _accessoryService = nullptr;
};

/// A headband that can be put anywhere.
class HeadbandView final : public Component {
 public:
  Ref<SceneObject> transformCached;

  void SetPosition(Vec3 position) const { transformCached->SetPosition(position); }

  REFLECT(HeadbandView, transformCached)
};

}  // namespace tresses
