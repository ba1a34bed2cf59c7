/*
 * Keeps a window of at most three salons standing: the current one and its direct neighbours.
 * SpawnSalons moves this window when the save data is ready, on an arrow press and on a choice
 * from the map; the salon service then raises OnSalonSelected, and ShowCurrentSalon sets lights
 * and lock state. _spawnedSalons maps ids to the placed views and is emptied at both ends of an
 * interlude. Placing has to come before selecting, since only salons in that map are lit.
 */
#include "idle/ascension/i_idle_ascension_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/salons/i_idle_salon_save_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/i_idle_salon_spawn_service.hpp"
#include "idle/salons/idle_salon_installer.hpp"

namespace tresses {
namespace {

class IdleSalonSpawnService final : public IIdleSalonSpawnService {
 public:
  void Construct(IdleSalonConfig& config, IdleSalonNamesConfig& namesConfig, IIdleService& idleService,
                 IIdleSalonService& salonService, IIdleSalonSaveService& saveService,
                 IIdleAscensionService& ascensionService) {
    _config = &config;
    _namesConfig = &namesConfig;
    _salonService = &salonService;
    idleService.OnIdleStarted.Add(this, &IdleSalonSpawnService::ForgetSalons);
    idleService.OnIdleEnded.Add(this, &IdleSalonSpawnService::ForgetSalons);
    saveService.OnSalonDataInitialized.Add(this, &IdleSalonSpawnService::SpawnSalons);
    salonService.OnNextSalonPressed.Add(this, &IdleSalonSpawnService::SpawnSalons);
    salonService.OnPrevSalonPressed.Add(this, &IdleSalonSpawnService::SpawnSalons);
    salonService.OnSalonSelected.Add(this, &IdleSalonSpawnService::ShowCurrentSalon);
    ascensionService.OnSalonSelectedFromMap.Add(this, &IdleSalonSpawnService::SelectSalonFromMap);
  }

  IdleSalonSetView* GetSalonTransform(std::string_view salonId) const override {
    const auto found = _spawnedSalons.find(salonId);
    return found == _spawnedSalons.end() ? nullptr : found->second.Get();
  }

  void SelectSalonFromMap(std::string_view salonId) override {
    const int salonIndex = GetSalonIndexById(salonId);
    // The chosen salon may lie far from the current one, so it is placed before it is selected.
    // CurrentSalonIndex() below still gives the old salon, because the argument is evaluated
    // before the call changes it.
    SpawnSalons(salonIndex, false);
    _salonService->UpdateCurrentSalon(salonIndex, _salonService->CurrentSalonIndex(), false);
  }

 private:
  /// Their objects go with the scene.
  void ForgetSalons() { _spawnedSalons.clear(); }

  int GetSalonIndexById(std::string_view salonId) const {
    for (int index = 0; index < _config->SalonCount(); ++index) {
      if (_config->Salon(index).salonId == salonId) return index;
    }
    Log::Info("GetSalonIndexById index does not found");
    return 0;
  }

  void SpawnSalons(int salonIndex, bool fromInitialise) {
    Log::Info("fromInitialise {}", fromInitialise);
    // One holder is made for each interlude, before the salons that become its children; later
    // moves pass false and reuse it.
    if (fromInitialise) _rootTransform = CreateObject("root_salonHolder");
    // In a chain of five, index 2 places 2, 3 and 1, and the second loop removes 0 and 4. At index
    // 0 the neighbour -1 is left out and only 0 and 1 stand.
    for (const int index : {salonIndex, salonIndex + 1, salonIndex - 1}) {
      if (index >= 0 && index < _config->SalonCount()) InstantiateSalon(_config->Salon(index));
    }
    for (int index = 0; index < _config->SalonCount(); ++index) {
      if (std::abs(index - salonIndex) > 1) RemoveSalon(_config->Salon(index).salonId);
    }
    // Raised last, because the salon service answers at once by selecting the current salon, which
    // must be in the map by then.
    if (fromInitialise) OnAllSalonSpawned.Raise();
  }

  void InstantiateSalon(const IdleSalonData& salon) {
    // Salons that stay in the neighbourhood are kept as they are, so a step to a neighbour builds
    // at most one new salon.
    if (GetSalonTransform(salon.salonId)) return;
    Log::Info("InstantiateSalon");
    IdleSalonSetView& view = Instantiate(salon.salonPrefab, _rootTransform.Get());
    view.currSalonTransform = view.Owner();
    view.currSalonData = &salon;
    view.SpawnName(*_namesConfig, *_salonService);
    // Entered before the event, so that its handlers can already find the salon through
    // GetSalonTransform.
    _spawnedSalons[salon.salonId] = view;
    OnSalonSpawned.Raise(salon.salonId);
  }

  void RemoveSalon(const std::string& salonId) {
    // Called for every salon outside the window, placed or not; for one that is not placed, both
    // lines do nothing.
    if (const IdleSalonSetView* view = GetSalonTransform(salonId)) Destroy(view->Owner());
    _spawnedSalons.erase(salonId);
  }

  void ShowCurrentSalon(bool isUnlocked) {
    for (const auto& [salonId, view] : _spawnedSalons) {
      // Relies on the salon service having changed its current salon before raising the event. The
      // neighbours only have their lights switched off; their lock state is set when they are
      // selected themselves.
      const bool isCurrent = salonId == _salonService->CurrentSalon()->salonId;
      view->ToggleLights(isCurrent);
      if (isCurrent) view->ActivateLockedState(isUnlocked);
    }
  }

  const IdleSalonConfig* _config = nullptr;
  const IdleSalonNamesConfig* _namesConfig = nullptr;
  IIdleSalonService* _salonService = nullptr;
  NameMap<Ref<IdleSalonSetView>> _spawnedSalons;
  Ref<SceneObject> _rootTransform;
};

}  // namespace

void IdleSalonInstaller::BindSpawnService(Container& container) {
  container.Bind<IIdleSalonSpawnService, IdleSalonSpawnService>(ECreation::NonLazy);
}

}  // namespace tresses
