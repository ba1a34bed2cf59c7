#pragma once

#include "minigames/shared/item_purchases.hpp"
#include "minigames/styling/accessories/accessory_config.hpp"

namespace tresses {

/// The accessories game: the player puts one piece on the customer's head, where it stays.
class IAccessoryService : public Service {
 public:
  Event<> OnCategorySelected;
  Event<> OnAccessorySelected;
  Event<> OnBegin;
  Event<> OnEnd;

  virtual const AccessoryItemsCategoryConfig* CurrentCategory() const = 0;
  /// The pick that the current customer wears, of this game or an earlier one of her visit; null when she
  /// wears none.
  virtual const AccessoryItemsConfig* CurrentAccessory() const = 0;

  virtual void SelectAccessoryCategory(const AccessoryItemsCategoryConfig& category) = 0;
  virtual void SelectAccessory(const AccessoryItemsConfig& item) = 0;
  /// Buys and selects the item if there is gold enough, and tells `callback` whether it did.
  virtual void UnlockAccessory(const AccessoryItemsConfig& item,
                               const std::function<void(bool)>& callback) = 0;
  /// Judges the pick against the request.
  virtual void OnAccessorySelectionDone() = 0;

  virtual const UnlockedItemIds& UnlockedAccessories() const = 0;
};

}  // namespace tresses
