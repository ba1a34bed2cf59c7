/*
 * Keeps the salons' unlock records in step with the store. Once the salons' scene has loaded,
 * Initialize reads the saved document or creates one, may move the current salon to the last
 * unlocked one, and then raises OnSalonDataInitialized, on which the spawn service places the
 * salons. The records live in the config's saveData; _dataDictonary is a copy of them by id and
 * must be refilled after a change to that list. UpdateSalonData does this in order: it changes the
 * list, refills the copy and saves.
 */
#include "idle/salons/i_idle_salon_save_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/idle_salon_installer.hpp"
#include "idle/saves/idle_prefs_strings.hpp"
#include "idle/saves/saved_document.hpp"

namespace tresses {
namespace {

const KnownDocument<IdleSalonSaveDataList> knownSalons{IdleSalonPrefsStrings::IDLE_SAVEDATA};

class IdleSalonSaveService final : public IIdleSalonSaveService {
 public:
  void Construct(IdleSalonConfig& config, IIdleSalonService& salonService) {
    _config = &config;
    _salonService = &salonService;
    salonService.OnSalonSceneLoaded.Add(this, &IdleSalonSaveService::Initialize);
  }

  const NameMap<IdleSalonSaveData>& dataDictonary() const override { return _dataDictonary; }

  // The pointer leads into _dataDictonary, so the next FillDictionary invalidates it.
  const IdleSalonSaveData* GetSalonData(std::string_view salonId) const override {
    const auto found = _dataDictonary.find(salonId);
    return found == _dataDictonary.end() ? nullptr : &found->second;
  }

  /// A record can only add to what the salon's place and the completions unlock: one that locks the first
  /// salon again, or the one after a completed salon, would leave nothing to decorate and no salon to open
  /// ever after.
  bool IsSalonUnlocked(int salonIndex) const override {
    const IdleSalonSaveData* record = GetSalonData(_config->Salon(salonIndex).salonId);
    return (record && record->isUnlocked) || IsUnlockedWithoutRecord(salonIndex);
  }

  int LastUnlockedSalonIndex() const override {
    // Walks back from the end, so gaps do not matter: with salons 0 and 2 of four unlocked, 3 is
    // skipped and 2 returned. Salon 0 is returned untested.
    int index = _config->SalonCount() - 1;
    while (index > 0 && !IsSalonUnlocked(index)) --index;
    Log::Info("lastUnlockedSalon {}", index);
    return index;
  }

  void SaveData() override {
    Store::SetString(IdleSalonPrefsStrings::IDLE_SAVEDATA, ToJsonText(Save()));
    for (const IdleSalonSaveData& record : Save().salonData)
      Log::Info("data saved {}", record.salonID.value_or(""));
    OnDataSaved.Raise();
  }

  void UpdateSalonData(int salonIndex) override {
    const std::string& salonId = _config->Salon(salonIndex).salonId;
    // A new record starts locked. The loop below unlocks every record with that id, because
    // FillDictionary keeps the last one when an id occurs twice.
    if (!GetSalonData(salonId)) Save().salonData.push_back({salonId});
    for (IdleSalonSaveData& record : Save().salonData) record.isUnlocked |= record.salonID == salonId;
    FillDictionary();
    for (const auto& [id, record] : _dataDictonary)
      Log::Info("data in dictonary {} val {}", id, record.isUnlocked);
    SaveData();
  }

 private:
  IdleSalonSaveDataList& Save() const { return _config->idleSalonSaveConfig->saveData; }

  void Initialize() {
    Log::Info("initialise");
    // Must be read before CreateRecords, which stores a text itself. A stored text that yields no
    // document does not count as a first time, so the current salon is still moved below.
    const bool isFirstTime = Store::GetString(IdleSalonPrefsStrings::IDLE_SAVEDATA).empty();
    if (auto saved = LoadSavedDocument<IdleSalonSaveDataList>(IdleSalonPrefsStrings::IDLE_SAVEDATA)) {
      Save() = std::move(*saved);
      FillDictionary();
    } else {
      CreateRecords();
    }
    if (!isFirstTime) {
      _salonService->UpdateCurrent(LastUnlockedSalonIndex());
      Log::Info("Update current salon to {}", _salonService->CurrentSalonIndex());
    }
    OnSalonDataInitialized.Raise(_salonService->CurrentSalonIndex(), true);
  }

  void CreateRecords() {
    Log::Info("first time creation");
    Save() = {};
    for (int index = 0; index < _config->SalonCount(); ++index) {
      Save().salonData.push_back({_config->Salon(index).salonId, IsUnlockedWithoutRecord(index)});
    }
    FillDictionary();
    SaveData();
  }

  /// A completion happens only once, so what it unlocked must follow from its flag whatever became of the
  /// record.
  bool IsUnlockedWithoutRecord(int salonIndex) const {
    // The first salon has none before it, and Salon(-1) would fail, hence the test for an index
    // above 0. Salon 2, for example, is open once the completion of salon 1 is stored.
    return _config->Salon(salonIndex).isUnlockedAtStart ||
           (salonIndex > 0 && IdleSalonCompletion::IsStored(_config->Salon(salonIndex - 1).salonId));
  }

  void FillDictionary() {
    _dataDictonary.clear();
    for (const IdleSalonSaveData& record : Save().salonData) {
      // A record without an id stays in the list and is saved again, but cannot be looked up.
      if (record.salonID) _dataDictonary[*record.salonID] = record;
    }
  }

  const IdleSalonConfig* _config = nullptr;
  IIdleSalonService* _salonService = nullptr;
  NameMap<IdleSalonSaveData> _dataDictonary;
};

}  // namespace

void IdleSalonInstaller::BindSaveService(Container& container) {
  container.Bind<IIdleSalonSaveService, IdleSalonSaveService>(ECreation::NonLazy);
}

}  // namespace tresses
