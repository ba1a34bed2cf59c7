/*
 * Finds a decoration by its id within a spot and a set of spots by salon id, and checks what a
 * spot has for sale. The lookups differ on a miss: an unknown decoration gives the first entry,
 * while an unknown salon fails.
 */
#include "idle/upgrades/idle_salon_upgrades_config.hpp"

namespace tresses {

REGISTER_TYPE(IdleSalonUpgradeConfig);
REGISTER_TYPE(IdleSalonUpgradesConfig);

const IdleSalonUpgradeData& IdleSalonUpgradeConfig::GetUpgradeById(std::string_view id) const {
  for (const IdleSalonUpgradeData& upgrade : upgrades) {
    if (upgrade.id == id) return upgrade;
  }
  // A saved id that the content no longer has ends here. front() needs a list that is not empty,
  // which Check demands.
  return upgrades.front();
}

void IdleSalonUpgradeConfig::Check(const Checker& check) const {
  check.That(!upgrades.empty(), "upgrades", "needs at least the default look");
  check.Unique(upgrades, "upgrades", [](const auto& upgrade) { return upgrade.id; });
  for (const IdleSalonUpgradeData& upgrade : ForSale()) {
    check.That(upgrade.uiSprite && upgrade.prefab && upgrade.cost >= 0, "upgrades",
               fmt::format("\"{}\" needs a uiSprite, a prefab and a cost of 0 or more", upgrade.id));
  }
}

const Template<IdleSalonUpgradeView>& IdleSalonUpgradesConfig::SetOf(std::string_view salonId) const {
  for (const Template<IdleSalonUpgradeView>& set : salonUpgradeViews) {
    if (set->salonId == salonId) return set;
  }
  Fail("the salon \"{}\" has no decorations", salonId);
}

}  // namespace tresses
