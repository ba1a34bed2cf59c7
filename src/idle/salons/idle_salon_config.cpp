/*
 * Looks salons up by index and checks what the salon services take for granted: existing scenes,
 * distinct ids, a first salon open from the start and at least one name sign.
 */
#include "idle/salons/idle_salon_config.hpp"

#include "idle/upgrades/idle_salon_upgrade_view.hpp"
#include "platform/content/id.hpp"
#include "platform/scene/scenes.hpp"

namespace tresses {

REGISTER_TYPE(IdleSalonData);
REGISTER_TYPE(IdleSalonSaveConfig);
REGISTER_TYPE(IdleSalonConfig);
REGISTER_TYPE(IdleSalonNamesConfig);

void IdleSalonData::Check(const Checker& check) const {
  check.That(!salonId.empty(), "salonId", "must be given");
  OfferId<IdleSalonData>(salonId);
  IdLedger::Use(typeid(IdleSalonUpgradeView), salonId, check, "salonId");
}

const IdleSalonData& IdleSalonConfig::Salon(int index) const {
  // With three salons, 0 to 2 pass while -1 and 3 fail, so code that steps along the chain tests
  // for its ends first.
  if (index < 0 || index >= SalonCount()) Fail("there is no salon {}", index);
  return *list_idleSalonData[index];
}

void IdleSalonConfig::Check(const Checker& check) const {
  check.That(Scenes::Exists(simulationSceneName), "simulationSceneName", "is no scene of the project");
  check.That(Scenes::Exists(sceneName), "sceneName", "is no scene of the project");
  check.That(SalonCount() >= 2, "list_idleSalonData", "needs at least two salons");
  check.That(Salon(0).isUnlockedAtStart, "list_idleSalonData", "nothing would ever unlock the first salon");
  // Saved records are mapped by id and lookups by id stop at the first match, so two salons
  // sharing an id would also share their unlocking.
  check.Unique(list_idleSalonData, "list_idleSalonData", [](const auto& salon) { return salon->salonId; });
}

void IdleSalonNamesConfig::Check(const Checker& check) const {
  // PlaceSign falls back to sign 0 for an index out of range.
  check.That(!nameView.empty(), "nameView", "needs at least one sign");
}

}  // namespace tresses
