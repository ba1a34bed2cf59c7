/*
 * Keeps the bought and chosen decorations as one JSON text under a single key, and finds the
 * records of a salon or a spot in it. The working copy lives in the config object and is replaced
 * as a whole at each load. A missing salon record is created on request, which includes a save and
 * a reload.
 */
#include "idle/upgrades/idle_upgrades_save.hpp"

#include "idle/saves/saved_document.hpp"
#include "idle/upgrades/idle_salon_upgrades_config.hpp"

namespace tresses {
namespace {

const KnownDocument<IdleUpgradesSaveData> knownUpgrades{IIdleUpgradesSaveService::SaveStringKey};

class IdleUpgradesSaveService final : public IIdleUpgradesSaveService {
 public:
  /// Loads at once, for a question about a salon would otherwise save an empty document over the stored one.
  void Construct(IdleSalonUpgradesConfig& config) {
    _save = &config.saveConfig->saveData;
    Initialize();
  }

  void Initialize() override {
    const auto saved = LoadSavedDocument<IdleUpgradesSaveData>(SaveStringKey);
    *_save = saved.value_or(IdleUpgradesSaveData());
    // With nothing stored the records become empty and no event is raised.
    if (saved) OnDataInitialized.Raise();
  }

  void SaveData() override {
    Store::SetString(SaveStringKey, ToJsonText(*_save));
    OnDataSaved.Raise();
  }

  IdleSalonUpgradeSave& GetSalonData(std::string_view salonId) override {
    if (IdleSalonUpgradeSave* record = Find(salonId)) return *record;
    _save->salonData.push_back({std::string(salonId)});
    SaveData();
    Initialize();
    // Looked up again because the reload replaced the vector that the record was added to. An id
    // that does not come back unchanged from the store is not found and fails.
    IdleSalonUpgradeSave* created = Find(salonId);
    if (!created) Fail("the salon id \"{}\" cannot be saved", salonId);
    return *created;
  }

 private:
  /// Of two records with one id the later counts.
  IdleSalonUpgradeSave* Find(std::string_view salonId) const {
    IdleSalonUpgradeSave* found = nullptr;
    for (IdleSalonUpgradeSave& record : _save->salonData) {
      if (record.salonID == salonId) found = &record;
    }
    return found;
  }

  IdleUpgradesSaveData* _save = nullptr;
};

}  // namespace

REGISTER_TYPE(IdleUpgradesSaveConfig);

IdleItemUpgradesSave* IdleSalonUpgradeSave::FindSpot(std::string_view spotId) {
  for (IdleItemUpgradesSave& record : itemUpgrades) {
    if (record.itemID == spotId) return &record;
  }
  return nullptr;
}

void IdleSalonUpgradesInstaller::BindSaveService(Container& container) {
  container.Bind<IIdleUpgradesSaveService, IdleUpgradesSaveService>(ECreation::NonLazy);
}

}  // namespace tresses
