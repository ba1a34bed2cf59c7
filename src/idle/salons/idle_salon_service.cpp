/*
 * Runs the salon side of an interlude: it swaps the scenes, moves along the chain and aims the
 * camera. SpawnCurrentSalon picks a salon and loads the scene; OnSalonSceneLoaded then makes the
 * save service read its records, the spawn service places the salons, and its OnAllSalonSpawned
 * comes back here as EnterZoomInState, which selects the current salon. Later moves, by arrow or
 * from the map, go through UpdateCurrentSalon. _currentSalon and _currentSalonIndex change
 * together in SetCurrent, except during a step, when the index runs ahead.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/narration/i_idle_narration_service.hpp"
#include "idle/salons/i_idle_salon_save_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/i_idle_salon_spawn_service.hpp"
#include "idle/salons/idle_salon_installer.hpp"
#include "idle/saves/idle_prefs_strings.hpp"
#include "platform/render/residency.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/store/store.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"

namespace tresses {
namespace {

const auto kWelcomeSound = RequiredId<SfxClipConfig>("camTransition");
const auto kNewYork = RequiredId<IdleSalonData>("NewYork");
constexpr int kNoName = -1;

class IdleSalonService final : public IIdleSalonService {
 public:
  // The salon, save and spawn services take one another, so one of them is constructed before
  // another is ready. Their Construct methods therefore only keep pointers and subscribe; calls
  // between them wait until the scene has loaded.
  void Construct(IdleSalonConfig& config, IStagesService& stagesService, ICameraService& cameraService,
                 ISfxService& sfxService, IHapticFeedbackService& hapticsService,
                 IIdleSalonSaveService& saveService, IIdleSalonSpawnService& spawnService,
                 IIdleNarrationService& narrationService) {
    _config = &config;
    _stagesService = &stagesService;
    _cameraService = &cameraService;
    _sfxService = &sfxService;
    _hapticsService = &hapticsService;
    _saveService = &saveService;
    _narrationService = &narrationService;
    Scenes::OnLoaded().Add(this, &IdleSalonService::HandleSceneLoaded);
    spawnService.OnAllSalonSpawned.Add(this, &IdleSalonService::EnterZoomInState);
    narrationService.OnDialogueEnded.Add(this, &IdleSalonService::OfferNaming);
  }

  const IdleSalonData* CurrentSalon() const override { return _currentSalon; }
  int CurrentSalonIndex() const override { return _currentSalonIndex; }
  IdleEStates currentIdleState() const override { return _currentIdleState; }
  const IdleSalonData& GetSalonByIndex(int index) const override { return _config->Salon(index); }

  void SpawnCurrentSalon() override {
    const int saved = Store::GetInt(IdleSalonPrefsStrings::CURR_SALON_INDEX);
    // A stored index outside the chain gives salon 0. The salon is set before ChangeCam, which
    // takes its camera from the index.
    SetCurrent(saved >= 0 && saved < _config->SalonCount() ? saved : 0);
    ChangeCam();
    // Set before the load, because HandleSceneLoaded announces the salons only while this is true.
    _salonsWanted = true;
    Scenes::Unload(_config->simulationSceneName);
    Scenes::Load(_config->sceneName);
    // What the salons make as they are decorated was read in the interludes before; the load surveys.
    Residency::BeginPeriod(kInterludeKind);
  }

  void DespawnCurrentSalon() override {
    // Cleared first, so that a salons' scene that finishes loading after this raises no
    // OnSalonSceneLoaded.
    _salonsWanted = false;
    Scenes::Unload(_config->sceneName);
    Scenes::Load(_config->simulationSceneName);
  }

  void SelectSalonName(int nameIndex) override {
    _salonNameIndex = nameIndex;
    // Salons already placed learn of the name from the event; those placed later read the stored
    // index in SpawnName.
    Store::SetInt(IdleSalonPrefsStrings::SalonName, nameIndex);
    OnSalonNameChanged.Raise(nameIndex);
  }

  void LoadSavedName() override {
    // Going through SelectSalonName also sets _salonNameIndex, after which OfferNaming no longer
    // asks.
    if (const auto saved = Store::FindInt(IdleSalonPrefsStrings::SalonName)) SelectSalonName(*saved);
  }

  void StartSalonNameChange() override { OnSalonNameChangeStarted.Raise(); }
  void OpenStaticWindow() override { OnSalonStaticWindowOpened.Raise(false); }
  void InvokeSalonProgressComplete() override { OnSalonProgressComplete.Raise(); }

  void MoveToNextSalon() override {
    // With four salons, index 3 ends here without any event, so nothing is placed or selected
    // anew.
    if (_currentSalonIndex == _config->SalonCount() - 1) return Log::Info("its last salon");
    StepTo(_currentSalonIndex + 1, OnNextSalonPressed);
  }

  void MoveToPreviousSalon() override {
    if (_currentSalonIndex == 0) return Log::Info("its first salon");
    StepTo(_currentSalonIndex - 1, OnPrevSalonPressed);
  }

  void EnterZoomInState() override {
    Log::Info("enter zoom in state");
    _currentIdleState = IdleEStates::ZoomIn;
    SelectCurrent(false);
  }

  void ChangeCam() override {
    if (_currentIdleState != IdleEStates::ZoomIn) return;
    _cameraService->ChangeCameraStateWithConfig(*GetSalonByIndex(_currentSalonIndex).salonCamConfigZoomIn);
  }

  void UpdateCurrentSalon(int salonIndex, int lastSalonIndex, bool calledAfterArrowPress) override {
    // The new salon becomes current before the events, because the spawn service's handler of
    // OnSalonSelected asks CurrentSalon() which one to light. The last index has to be handed in,
    // since StepTo has already overwritten the field.
    UpdateCurrent(salonIndex);
    OnSalonDeselected.Raise(GetSalonByIndex(lastSalonIndex).salonId);
    SelectCurrent(calledAfterArrowPress);
    WelcomeToNewYork();
  }

  void UpdateCurrent(int salonIndex) override {
    SetCurrent(salonIndex);
    // Only the index is stored, so reordering the salons in the config changes which salon it
    // means.
    Store::SetInt(IdleSalonPrefsStrings::CURR_SALON_INDEX, salonIndex);
  }

 private:
  void HandleSceneLoaded(const std::string& scene) {
    if (scene == _config->sceneName || scene == _config->simulationSceneName) Scenes::SetActive(scene);
    if (scene == _config->sceneName && _salonsWanted) OnSalonSceneLoaded.Raise();
  }

  void SetCurrent(int salonIndex) {
    _currentSalon = &GetSalonByIndex(salonIndex);
    _currentSalonIndex = salonIndex;
  }

  void StepTo(int salonIndex, Event<int, bool>& pressed) {
    // On a step from 1 to 2, lastSalonIndex is 1. While the handlers of pressed run,
    // CurrentSalonIndex() already gives 2 but CurrentSalon() is still salon 1. Those handlers
    // place the new neighbourhood, which must stand before UpdateCurrentSalon selects in it.
    const int lastSalonIndex = std::exchange(_currentSalonIndex, salonIndex);
    pressed.Raise(salonIndex, false);
    UpdateCurrentSalon(salonIndex, lastSalonIndex, true);
  }

  void SelectCurrent(bool calledAfterArrowPress) {
    OnSalonSelected.Raise(_saveService->IsSalonUnlocked(_currentSalonIndex), calledAfterArrowPress);
    ChangeCam();
  }

  void WelcomeToNewYork() {
    if (_currentSalon->salonId != kNewYork || !_saveService->IsSalonUnlocked(_currentSalonIndex)) return;
    if (Store::HasKey(IdleSalonPrefsStrings::NEWYORK_ONBOARDING)) return;
    // Stored before the dialogue starts, so it is started only once. A visit while the salon is
    // locked returns above without storing the key, so the welcome still comes on a visit after
    // the unlocking.
    Store::SetInt(IdleSalonPrefsStrings::NEWYORK_ONBOARDING, 1);
    _narrationService->StartDialogue(*_config->NyOnboardDialogue, true);
    _sfxService->PlaySfx(kWelcomeSound);
    _hapticsService->TriggerLightHaptics();
  }

  // Called after each dialogue that ends, but asks only on the configured stage and while no name
  // has been chosen or loaded since this service was made. The dialogue list is held before the
  // event, so it cannot run on while the window is opening.
  void OfferNaming() {
    if (_salonNameIndex == kNoName && _stagesService->CurrentStageId() == _config->nameSalonOnStage) {
      _narrationService->HoldDialogueList();  // the new sign takes it on
      StartSalonNameChange();
    }
  }

  const IdleSalonConfig* _config = nullptr;
  IStagesService* _stagesService = nullptr;
  ICameraService* _cameraService = nullptr;
  ISfxService* _sfxService = nullptr;
  IHapticFeedbackService* _hapticsService = nullptr;
  IIdleSalonSaveService* _saveService = nullptr;
  IIdleNarrationService* _narrationService = nullptr;
  /// Not restored from the store: a first interlude that starts over must ask again, for its dialogues go on
  /// only after the choice.
  int _salonNameIndex = kNoName;
  const IdleSalonData* _currentSalon = nullptr;
  int _currentSalonIndex = 0;
  IdleEStates _currentIdleState = IdleEStates::ZoomIn;
  bool _salonsWanted = false;  ///< false when the interlude ended before its scene had loaded
};

}  // namespace

void IdleSalonInstaller::BindSalonService(Container& container) {
  container.Bind<IIdleSalonService, IdleSalonService>(ECreation::NonLazy);
}

}  // namespace tresses
