#pragma once

#include "minigames/shared/item_purchases.hpp"
#include "minigames/styling/customization/customization_config.hpp"

namespace tresses {

/// The customization game: the player puts one item on the customer's head or neck. It never costs a star.
class ICustomizationService : public Service {
 public:
  Event<> OnBegin;
  Event<> OnEnd;
  Event<> OnItemSelected;

  /// The free items, and those bought in this game.
  virtual const UnlockedItemIds& UnlockedItems() const = 0;
  /// Null until this game's first pick.
  virtual const CustomizationItemConfig* SelectedItem() const = 0;

  virtual void SelectItem(const CustomizationItemConfig& item) = 0;
  /// Buys and selects the item if there is gold enough, and tells `callback` whether it did.
  virtual void UnlockItem(const CustomizationItemConfig& item, const std::function<void(bool)>& callback) = 0;
  virtual void FinishState() = 0;
};

}  // namespace tresses
