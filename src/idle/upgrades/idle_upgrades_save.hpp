#pragma once

#include <algorithm>
#include <optional>

#include "platform/content/config.hpp"
#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"
#include "platform/store/saved_keys.hpp"

namespace tresses {

/// What was bought at one spot.
struct IdleItemUpgradesSave {
  std::optional<std::string> itemID;
  /// None while nothing is bought.
  std::optional<std::string> currentSelected;
  /// In buying order.
  std::vector<std::string> unlockedUpgrades;

  bool Owns(std::string_view upgradeId) const {
    return std::find(unlockedUpgrades.begin(), unlockedUpgrades.end(), upgradeId) != unlockedUpgrades.end();
  }

  REFLECT(IdleItemUpgradesSave, itemID, currentSelected, unlockedUpgrades)
};

struct IdleSalonUpgradeSave {
  std::optional<std::string> salonID;
  int upgradedCount = 0;
  std::vector<IdleItemUpgradesSave> itemUpgrades;

  /// The first record of that spot, or null.
  IdleItemUpgradesSave* FindSpot(std::string_view spotId);

  REFLECT(IdleSalonUpgradeSave, salonID, upgradedCount, itemUpgrades)
};

/// A saved document: the names and the order of its fields, and of those above, are its format.
struct IdleUpgradesSaveData {
  std::vector<IdleSalonUpgradeSave> salonData;

  REFLECT(IdleUpgradesSaveData, salonData)
};

struct IdleUpgradesSaveConfig : Config {
  /// Replaced at every load.
  IdleUpgradesSaveData saveData;

  REFLECT(IdleUpgradesSaveConfig, saveData)
};

/// The decorations that were bought and chosen. Every save is followed by a reload, which replaces all the
/// records: look a record up where it is needed, and never keep it.
class IIdleUpgradesSaveService : public Service {
 public:
  static constexpr std::string_view SaveStringKey = "IdleSalonUpgrades";
  // Made known where its document is read.

  Event<> OnDataInitialized;
  Event<> OnDataSaved;

  /// Loads the records from the store.
  virtual void Initialize() = 0;
  virtual void SaveData() = 0;
  /// Creates and saves the record of a salon that has none.
  virtual IdleSalonUpgradeSave& GetSalonData(std::string_view salonId) = 0;
};

}  // namespace tresses
