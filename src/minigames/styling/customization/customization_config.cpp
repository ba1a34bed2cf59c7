/*
 * Registers the customization types and checks their configs. Each check reports against the name
 * of the field concerned.
 */
#include "minigames/styling/customization/customization_config.hpp"

#include "minigames/shared/item_purchases.hpp"

namespace tresses {

REGISTER_TYPE(CustomizationSpawnPoint);
REGISTER_TYPE(CustomizationItemView);
REGISTER_TYPE(CustomizationItemConfig);
REGISTER_TYPE(CustomizationTypeConfig);
REGISTER_TYPE(CustomizationConfig);

void CustomizationItemConfig::Check(const Checker& check) const {
  CheckItemId(check, "itemID", itemID);
  // Zero is allowed, for an item that costs nothing.
  check.That(unlockCost >= 0, "unlockCost", "must not be negative");
}

void CustomizationTypeConfig::Check(const Checker& check) const {
  // The camera is asked for by its id, so it must be among the camera's own states.
  IdLedger::Use(typeid(CameraStateConfig), cameraConfig->stateId, check, "cameraConfig");
}

void CustomizationConfig::Check(const Checker& check) const {
  // Levels 3 and 0 pass, while 3 and 5 fail. An empty list fails too, since `any_of` finds nothing
  // in it.
  const auto isAlwaysOpen = [](const auto& type) { return type->unlockLevel <= 0; };
  check.That(std::any_of(itemTypes.begin(), itemTypes.end(), isAlwaysOpen), "itemTypes",
             "one type must be open from stage 0, or the player could be left with nothing to choose");
}

}  // namespace tresses
