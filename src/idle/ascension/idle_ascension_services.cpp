/*
 * Turns a filled salon bar into a completion that is narrated, saved and then answered by opening
 * the map. The narration service waits, plays the salon's dialogue if it has one, stores the flag
 * and raises OnSalonProgressCompleted. The ascension service hears that event, asks for the
 * completed index and, unless it was the last salon, announces the map and unlocks the next one.
 */
#include "core/timer/timer.hpp"
#include "idle/ascension/i_idle_ascension_service.hpp"
#include "idle/ascension/idle_ascension_config.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/narration/i_idle_narration_service.hpp"
#include "idle/salons/i_idle_salon_save_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/idle_salon_config.hpp"
#include "idle/saves/idle_prefs_strings.hpp"

namespace tresses {
namespace {

/// Seconds between a full bar and the narrator's praise.
constexpr float kDialogueDelay = 1;

class IdleAscensionService final : public IIdleAscensionService {
 public:
  void Construct(IdleSalonConfig& salonConfig, IIdleSalonSaveService& saveService,
                 IIdleAscensionNarrationService& completionService) {
    _salonConfig = &salonConfig;
    _saveService = &saveService;
    completionService.OnSalonProgressCompleted.Add(
        this, [this, completion = &completionService] { Ascend(completion->CompletedSalonIndex()); });
  }

  void OnSalonSelected(const std::string& salonId) override {
    OnAscesionClosed.Raise();
    OnSalonSelectedFromMap.Raise(salonId);
  }

 private:
  // Indices start at 0: with 5 salons, completing index 1 unlocks index 2, while index 4 has no
  // successor, so neither the map nor the save is touched.
  void Ascend(int completedIndex) {
    if (completedIndex == _salonConfig->SalonCount() - 1) return Log::Info("its a last salon");
    OnAscesionStarted.Raise(true);
    _saveService->UpdateSalonData(completedIndex + 1);
  }

  const IdleSalonConfig* _salonConfig = nullptr;
  IIdleSalonSaveService* _saveService = nullptr;
};

class IdleAscensionNarrationService final : public IIdleAscensionNarrationService {
 public:
  void Construct(IdleAscensionNarrationConfig& config, IdleSalonConfig& salonConfig,
                 IIdleService& idleService, IIdleSalonService& salonService,
                 IIdleNarrationService& narrationService) {
    _config = &config;
    _salonConfig = &salonConfig;
    _salonService = &salonService;
    _narrationService = &narrationService;
    salonService.OnSalonProgressComplete.Add(this, &IdleAscensionNarrationService::Begin);
    // Its flag is not stored yet, so the salon is completed when it is next selected.
    idleService.OnIdleEnded.Add(this, [this] { _completion.reset(); });
  }

  int CompletedSalonIndex() const override { return _salonIndex; }

 private:
  // Goes by the index kept at Begin, so the dialogue and the flag belong to the completed salon
  // even if the player has moved to another.
  const std::string& SalonId() const { return _salonConfig->Salon(_salonIndex).salonId; }

  void Begin() {
    // The progress event may come again: the first test ignores it during a run, the second once
    // the flag is stored.
    if (_completion || IdleSalonCompletion::IsStored(_salonService->CurrentSalon()->salonId)) return;
    // Must exist before NarrateSoon, which dereferences it as the owner of the timer.
    _completion.emplace();
    _salonIndex = _salonService->CurrentSalonIndex();
    const bool isLast = _salonIndex == _salonConfig->SalonCount() - 1;
    if (!isLast) OnCallBackBeforeNarration.Raise();
    Log::Info("{}", isLast ? "dont Disable upgrades" : "Disable upgrades");
    NarrateSoon();
  }

  // Tries again after a full delay for as long as some dialogue is running. If a greeting ends 2.4
  // seconds after the bar filled, the checks at 1 and 2 seconds fail and the praise starts at 3.
  void NarrateSoon() {
    Timer::Delay(kDialogueDelay, *_completion, [this] {
      // A salon that is completed on arrival may find the narrator in the middle of her greeting.
      _narrationService->CurrentDialogue() ? NarrateSoon() : Narrate();
    });
  }

  void Narrate() {
    for (const IdleAscensionSalonAndDialogue& entry : _config->salonAndDialogues) {
      if (entry.salonID != SalonId()) continue;
      _narrationService->StartDialogue(*entry.dialogueConfig, true);
      // Owned by the completion, so an interlude that ends in mid-dialogue drops the handler and
      // the flag stays unsaved.
      _narrationService->OnDialogueEnded.Add(&*_completion, [this] { Finish(); });
      return;
    }
    Finish();
  }

  // The reset comes first, or the handler would stay and run again after the next dialogue. The
  // flag is stored before the event because the map that listeners open already relies on it.
  void Finish() {
    _completion.reset();
    IdleSalonCompletion::Save(SalonId());
    OnSalonProgressCompleted.Raise();
  }

  const IdleAscensionNarrationConfig* _config = nullptr;
  const IdleSalonConfig* _salonConfig = nullptr;
  IIdleSalonService* _salonService = nullptr;
  IIdleNarrationService* _narrationService = nullptr;
  /// There while a completion is under way; it owns that one's delayed call and handler.
  std::optional<Object> _completion;
  // Kept after the run ends, since listeners read it through CompletedSalonIndex.
  int _salonIndex = 0;
};

}  // namespace

REGISTER_TYPE(IdleAscensinConfig);
REGISTER_TYPE(IdleAscensionNarrationConfig);

void IdleAscensionNarrationConfig::Check(const Checker& check) const {
  // Narrate stops at the first match, so a second entry for the same salon would never be played.
  check.Unique(salonAndDialogues, "salonAndDialogues", [](const auto& entry) { return entry.salonID; });
}

void IdleAscensionInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  // Created at once, because the service works by the subscription made in its Construct and would
  // otherwise miss completions until someone asked for it.
  container.Bind<IIdleAscensionService, IdleAscensionService>(ECreation::NonLazy);
}

void IdleAscensionNarrationInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IIdleAscensionNarrationService, IdleAscensionNarrationService>(ECreation::NonLazy);
}

}  // namespace tresses
