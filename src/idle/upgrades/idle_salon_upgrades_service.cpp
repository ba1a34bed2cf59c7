/*
 * Places a salon's decorations when the salon spawns or is selected, hides and reveals its spots,
 * and sells or swaps the looks of the spot being upgraded. Most calls work on two pieces of shared
 * state, the current salon key and the selected spot: a salon must be turned to before its spots
 * can be asked about, and UpgradeSpot must come before a choice. What is owned and chosen lives in
 * the save service and is looked up anew at each use. Changes are announced through events, to
 * which the buttons of the window listen.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/gold/gold_service.hpp"
#include "idle/ascension/i_idle_ascension_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/narration/i_idle_narration_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/i_idle_salon_spawn_service.hpp"
#include "idle/salons/idle_salon_config.hpp"
#include "idle/upgrades/i_idle_salon_upgrades_service.hpp"
#include "idle/upgrades/idle_salon_upgrades_config.hpp"
#include "platform/render/residency.hpp"
#include "platform/scene/destroy_all.hpp"
#include "services/announcements/i_announcements_service.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"

namespace tresses {
namespace {

const auto kUpgradeStartedSound = RequiredId<SfxClipConfig>("UpgradeStarted");

class IdleSalonUpgradesService final : public IIdleSalonUpgradesService {
 public:
  void Construct(IdleSalonUpgradesConfig& config, IIdleUpgradesSaveService& saveService,
                 IGoldService& goldService, ICameraService& cameraService, ISfxService& sfxService,
                 IHapticFeedbackService& hapticsService, IAnnouncementsService& announcementsService,
                 IIdleService& idleService, IIdleSalonService& salonService,
                 IIdleSalonSpawnService& spawnService, IIdleNarrationService& narrationService,
                 IIdleAscensionNarrationService& completionService) {
    _config = &config;
    _saveService = &saveService;
    _goldService = &goldService;
    _cameraService = &cameraService;
    _sfxService = &sfxService;
    _hapticsService = &hapticsService;
    _announcementsService = &announcementsService;
    _salonService = &salonService;
    _spawnService = &spawnService;
    _salonViewRoot = CreateObject("SalonUpgradeViews");

    idleService.OnIdleEnded.Add(this, &IdleSalonUpgradesService::DestroySets);
    // A save is followed at once by a reload that replaces the records, so a reference from
    // GetSalonData must not be used after SaveData.
    saveService.OnDataSaved.Add(this, [this] { _saveService->Initialize(); });
    salonService.OnSalonSelected.Add(this, &IdleSalonUpgradesService::SelectSalon);
    salonService.OnSalonDeselected.Add(this, [this](const std::string& salonId) {
      _selectedSpot = nullptr;
      DisableUpgradeView(salonId);
    });
    spawnService.OnSalonSpawned.Add(this, &IdleSalonUpgradesService::TurnToSalon);
    spawnService.OnSalonDestroyed.Add(this, &IdleSalonUpgradesService::DestroySet);
    narrationService.OnAllDialogueEnded.Add(this, [this] { _isOnboarding = false; });
    completionService.OnCallBackBeforeNarration.Add(this, [this] {
      _selectedSpot = nullptr;
      DisableUpgradeView(_salonKey);
    });
  }

  IdleSalonUpgradeSpot* SelectedSpot() const override { return _selectedSpot.Get(); }
  SceneObject& CurrentSalonTransform() const override { return *_currentSalonTransform; }
  bool IsOnboarding() const override { return _isOnboarding; }
  void SetOnboarding(bool isOnboarding) override { _isOnboarding = isOnboarding; }

  // Hides all spots of the salon, the chosen one too, and moves the camera to that spot's own
  // config. The selection is set before OnUpgradeStarted is raised, so that listeners can already
  // read SelectedSpot.
  void UpgradeSpot(IdleSalonUpgradeSpot& spot) override {
    _selectedSpot = spot;
    DisableUpgradeView(_salonKey);
    _cameraService->ChangeCameraStateWithConfig(*spot.cameraConfig);
    OnUpgradeStarted.Raise();
    _sfxService->PlaySfx(kUpgradeStartedSound);
    _hapticsService->TriggerHaptics(EHapticType::LightImpact, false);
  }

  // Only clears the selection and tells the listeners. The spots that UpgradeSpot hid are shown
  // again by EnableUpgradeView, not here.
  void CancelUpgrade() override {
    _selectedSpot = nullptr;
    OnUpgradeCancelled.Raise();
  }

  bool IsUpgradeUnLocked(std::string_view upgradeId) const override {
    const IdleItemUpgradesSave* record = SelectedRecord();
    // False without a selected spot, and for a spot that has no record yet.
    return record && record->Owns(upgradeId);
  }

  bool IsUpgradeSelected(std::string_view upgradeId) const override {
    const IdleItemUpgradesSave* record = SelectedRecord();
    // An empty currentSelected equals no id, so before the first purchase at a spot nothing counts
    // as selected.
    return record && record->currentSelected == upgradeId;
  }

  bool IsUpgradeSpotUsed(std::string_view spotId) const override {
    // Looks in the current salon only; a spot of another salon is not found and gives false.
    const IdleItemUpgradesSave* record = SalonRecord().FindSpot(spotId);
    return record && record->currentSelected;
  }

  bool IsSpotUpgradePurchased(std::string_view spotId, std::string_view upgradeId) const override {
    const IdleItemUpgradesSave* record = SalonRecord().FindSpot(spotId);
    return record && record->Owns(upgradeId);
  }

  // An owned decoration is put on at no cost, one that is not owned is bought if the gold
  // suffices, and otherwise the player is told that it does not. With 150 gold and a cost of 200,
  // neither the gold nor the record changes, but the event and the save below still follow.
  void OnItemUpgradeSelected(const IdleSalonUpgradeData& upgrade, IdleUpgradeButtonView& button) override {
    if (!SelectedRecord()) return;
    if (IsUpgradeUnLocked(upgrade.id)) {
      Choose(upgrade, false);
    } else if (_goldService->HasGold(upgrade.cost)) {
      Buy(upgrade, button);
    } else {
      _announcementsService->ShowNoCashAnnouncement();
    }
    // Raised once the record has changed, so that the buttons read the new owner and choice from
    // it. The save comes last because its reload replaces the records.
    OnSelectionChanged.Raise();
    _saveService->SaveData();
  }

  void EnableUpgradeView() override {
    const IdleSalonUpgradeView* set = PlacedSet(_salonKey);
    for (size_t i = 0; set && i < set->spots.size(); ++i) {
      // The spots appear one after another: with a delay of 1 second the first gets 0, the second
      // 1 and the third 2 seconds. Without a placed set the loop does not run.
      set->spots[i]->EnableUpgrade(_config->upgradesVisibleDelay * static_cast<float>(i));
    }
  }

  void DisableUpgradeView(std::string_view salonId) override {
    if (const IdleSalonUpgradeView* set = PlacedSet(salonId)) {
      for (const Ref<IdleSalonUpgradeSpot>& spot : set->spots) spot->DisableUpgrade();
    }
  }

  // x is the number of decorations bought, y the threshold of the salon's set. For a salon without
  // a record GetSalonData creates and saves one, so even this const call can write to the store,
  // and a salon without a set fails.
  Vec2 GetSalonProgress(std::string_view salonId) const override {
    return {_saveService->GetSalonData(salonId).upgradedCount,
            _config->SetOf(salonId)->salonUpgradeThreshold};
  }

  bool IsSalonUpgradable() const override {
    const IdleSalonData* salon = _salonService->CurrentSalon();
    if (!salon) return false;
    Log::Info("Current Salon {}", salon->salonId);
    // Walks the spots of the template, not of a placed set, so the answer does not depend on the
    // set having been placed.
    for (const Ref<IdleSalonUpgradeSpot>& spot : _config->SetOf(salon->salonId)->spots) {
      const IdleItemUpgradesSave* record =
          _saveService->GetSalonData(salon->salonId).FindSpot(spot->uniqueId);
      for (const IdleSalonUpgradeData& upgrade : spot->item->ForSale()) {
        // A spot counts only once it has a record, which PlaceSet adds. One affordable decoration
        // that is not owned is enough.
        if (record && !record->Owns(upgrade.id) && _goldService->HasGold(upgrade.cost)) return true;
      }
    }
    return false;
  }

 private:
  IdleSalonUpgradeSave& SalonRecord() const { return _saveService->GetSalonData(_salonKey); }

  IdleItemUpgradesSave* SelectedRecord() const {
    return _selectedSpot ? SalonRecord().FindSpot(_selectedSpot->uniqueId) : nullptr;
  }

  IdleSalonUpgradeView* PlacedSet(std::string_view salonId) const {
    const auto found = _spawnedUpgradeViews.find(salonId);
    return found == _spawnedUpgradeViews.end() ? nullptr : found->second.Get();
  }

  // Turning comes first, because it sets the key that the progress is read with and because it
  // hides the spots, which would undo an earlier EnableUpgradeView.
  void SelectSalon(bool isUnlocked) {
    TurnToSalon(_salonService->CurrentSalon()->salonId);
    const Vec2 progress = GetSalonProgress(_salonKey);
    // A locked salon counts as done, as does one at 5 of 5, while 3 of 5 is not done. Buy passes
    // this value on unchanged, so the purchase that reaches 5 of 5 is still reported with false;
    // only selecting the salon again makes it true.
    _salonProgessDone = !isUnlocked || progress.x >= progress.y;
    if (isUnlocked) EnableUpgradeView();
    OnSalonProgressed.Raise(progress, _salonProgessDone);
  }

  /// Makes all that follows refer to that salon, which must be placed. Its spots are hidden.
  void TurnToSalon(const std::string& salonId) {
    const IdleSalonSetView* salon = _spawnService->GetSalonTransform(salonId);
    if (!salon) Fail("the salon \"{}\" is not placed", salonId);
    // The key and the transform must be set before PlaceSet, which reads both, and the reload must
    // come before it too, so that the looks follow the stored records.
    _salonKey = salonId;
    _currentSalonTransform = salon->currSalonTransform;
    _saveService->Initialize();
    // A set that is still there is reused, and its looks are not placed a second time.
    if (!PlacedSet(salonId)) PlaceSet();
    DisableUpgradeView(salonId);
  }

  // Gives each spot the look its record names, or the default look, and adds an empty record for
  // each spot that has none. OnItemUpgradeSelected depends on these records: without one it
  // returns at once and nothing can be bought.
  void PlaceSet() {
    IdleSalonUpgradeView& set = Instantiate(_config->SetOf(_salonKey), _salonViewRoot.Get());
    set.Owner().SetPosition(_currentSalonTransform->Position());
    _spawnedUpgradeViews[_salonKey] = set;
    bool recordsAdded = false;
    for (const Ref<IdleSalonUpgradeSpot>& spot : set.spots) {
      const IdleItemUpgradesSave* record = SalonRecord().FindSpot(spot->uniqueId);
      // A choice counts only if something was bought as well. An id that the content does not know
      // still ends at the default look, through GetUpgradeById.
      const bool isUsed = record && record->currentSelected && !record->unlockedUpgrades.empty();
      Place(isUsed ? spot->item->GetUpgradeById(*record->currentSelected) : spot->item->upgrades.front(),
            *spot, false);
      if (record) continue;
      // Adding may move the other records of this salon in memory, so the record is looked up
      // afresh for each spot and not used after this.
      SalonRecord().itemUpgrades.push_back({spot->uniqueId});
      recordsAdded = true;
    }
    // Saved once after the loop: three new spots cause one write and one reload instead of three.
    if (recordsAdded) _saveService->SaveData();
  }

  static void Place(const IdleSalonUpgradeData& upgrade, IdleSalonUpgradeSpot& spot, bool withParticles) {
    // A look without a prefab, which the default may be, adds nothing to the spot.
    if (upgrade.prefab) spot.AddUpgradable(Instantiate(upgrade.prefab), withParticles);
  }

  // Needs a selected spot that has a record; OnItemUpgradeSelected checks for both before it gets
  // here.
  void Choose(const IdleSalonUpgradeData& upgrade, bool withParticles) {
    SelectedRecord()->currentSelected = upgrade.id;
    Place(upgrade, *_selectedSpot, withParticles);
  }

  // Takes the gold, records the purchase and puts the decoration on, this time with particles. It
  // does not save: the caller does so afterwards, and a save in here would replace the records
  // that `count` refers to.
  void Buy(const IdleSalonUpgradeData& upgrade, IdleUpgradeButtonView& button) {
    _goldService->SpendGold(upgrade.cost);
    SelectedRecord()->unlockedUpgrades.push_back(upgrade.id);
    int& count = SalonRecord().upgradedCount;
    // At the largest int the count stays where it is instead of overflowing; the purchase goes
    // ahead all the same.
    if (count < std::numeric_limits<int>::max()) ++count;
    Choose(upgrade, true);
    button.OnPurchased();
    OnUpgradePurchased.Raise();
    // The progress is read after the count went up, so buying the third decoration of 5 reports 3
    // of 5.
    OnSalonProgressed.Raise(GetSalonProgress(_salonKey), _salonProgessDone);
  }

  void DestroySet(const std::string& salonId) {
    if (const IdleSalonUpgradeView* set = PlacedSet(salonId)) Destroy(set->Owner());
    _spawnedUpgradeViews.erase(salonId);
  }

  /// The decorations themselves go with the salons' scene.
  void DestroySets() {
    _isOnboarding = false;
    DestroyChildren(*_salonViewRoot);
    // With the map empty, the next turn to a salon places its set anew.
    _spawnedUpgradeViews.clear();
  }

  const IdleSalonUpgradesConfig* _config = nullptr;
  IIdleUpgradesSaveService* _saveService = nullptr;
  IGoldService* _goldService = nullptr;
  ICameraService* _cameraService = nullptr;
  ISfxService* _sfxService = nullptr;
  IHapticFeedbackService* _hapticsService = nullptr;
  IAnnouncementsService* _announcementsService = nullptr;
  IIdleSalonService* _salonService = nullptr;
  IIdleSalonSpawnService* _spawnService = nullptr;
  /// A set stays until the interlude ends, also while its salon is out of the neighbourhood.
  NameMap<Ref<IdleSalonUpgradeView>> _spawnedUpgradeViews;
  Ref<SceneObject> _salonViewRoot;
  std::string _salonKey;  ///< the salon that was placed or selected last
  Ref<SceneObject> _currentSalonTransform;
  Ref<IdleSalonUpgradeSpot> _selectedSpot;
  // Set from outside through SetOnboarding, and cleared when all dialogue or the interlude has
  // ended.
  bool _isOnboarding = false;
  bool _salonProgessDone = false;  ///< as it was when the salon was selected
};

}  // namespace

void IdleSalonUpgradesInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  // The decorations that the player has not bought yet wait outside the interludes.
  Residency::Own(kInterludeKind, config.Path());
  BindSaveService(container);
  container.Bind<IIdleSalonUpgradesService, IdleSalonUpgradesService>(ECreation::NonLazy);
}

}  // namespace tresses
