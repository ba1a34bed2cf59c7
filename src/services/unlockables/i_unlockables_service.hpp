#pragma once

#include "services/unlockables/unlockables_config.hpp"

namespace tresses {

/// The gift shop. The items of a type are sold in a fixed order, each dearer than the last.
class IUnlockablesService : public Service {
 public:
  /// Follows the `OnItemSelected` of the same purchase.
  Event<const UnlockableConfig&> OnItemUnlocked;
  Event<const UnlockableConfig&> OnItemSelected;

  /// Buys and selects the next item, unless there is none or the gold falls short.
  virtual void UnlockItem(EUnlockableType type) = 0;
  virtual bool IsItemUnlocked(const UnlockableConfig& item) const = 0;
  virtual int GetItemPrice(EUnlockableType type) const = 0;
  /// Ignored unless the item is bought. The selection is not saved.
  virtual void SelectItem(const UnlockableConfig& item) = 0;
  virtual bool IsItemSelected(const UnlockableConfig& item) const = 0;
  /// Null at first.
  virtual const UnlockableConfig* GetSelectedItem(EUnlockableType type) const = 0;
  /// In the order of display.
  virtual const UnlockablesConfig::Items& GetUnlockablesOfType(EUnlockableType type) const = 0;

  virtual bool IsSoldOut(EUnlockableType type) const = 0;
  /// Whether `UnlockItem` would buy something now.
  virtual bool CanUnlockItem(EUnlockableType type) const = 0;
};

}  // namespace tresses
