/*
 * Holds the rules for accessory configs: each item is checked alone, the free ids are checked for
 * repeats, and a stage is checked for whether its game can be finished and its request met.
 */
#include "minigames/styling/accessories/accessory_config.hpp"

#include "flow/stages/stage_config.hpp"
#include "minigames/shared/has_state.hpp"
#include "minigames/shared/item_purchases.hpp"
#include "minigames/styling/accessories/accessory_buttons.hpp"

namespace tresses {
namespace {

bool Offers(const StageConfig& stage, std::string_view accessoryId) {
  for (const auto& category : stage.accessoriesTypes) {
    for (const auto& item : category->items) {
      if (item->accesoryId == accessoryId) return true;
    }
  }
  return false;
}

}  // namespace

REGISTER_TYPE(AccessoryItemsConfig);
REGISTER_TYPE(AccessoryItemsCategoryConfig);
REGISTER_TYPE(AccessoriesConfig);

void AccessoryItemsConfig::Check(const Checker& check) const {
  CheckItemId(check, "accesoryId", accesoryId);
  // Zero is allowed, but an item that costs 0 and is not among the free ids still starts locked
  // until it is bought.
  check.That(unlockCost >= 0, "unlockCost", "must not be negative");
}

void AccessoriesConfig::Check(const Checker& check) const {
  check.Unique(defaultUnlockedAccessories, "defaultUnlockedAccessories",
               [](const std::string& id) { return id; });
}

void AccessoriesConfig::CheckStage(const StageConfig& stage, const Checker& check) const {
  if (!HasState(stage, EGameplayState::Accessory)) return;
  const auto isOffered = [&](std::string_view id) { return Offers(stage, id); };
  // One match is enough: with a and b free, a stage that offers b and c passes. A player without
  // gold could otherwise pick nothing.
  check.That(std::any_of(defaultUnlockedAccessories.begin(), defaultUnlockedAccessories.end(), isOffered),
             "accessoriesTypes", "the stage must offer a free accessory");
  const auto& request = stage.customerRequest;
  check.That(!request || request->promptState != EGameplayState::Accessory || isOffered(request->conditionId),
             "accessoriesTypes", "the stage must offer the accessory that is asked for");
}

}  // namespace tresses
