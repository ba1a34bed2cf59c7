/*
 * Runs the narrator's dialogues line by line. Once the salons are spawned, Begin has
 * CheckForDialogue start the first dialogue of the stage's list. AnnounceLine waits out a line's
 * delay and raises the event on which the window shows it; the window answers with
 * AllowDialogueContinue, and only then does a press let Advance go to the next line or to
 * EndDialogue. A list goes on by itself unless a listener holds it. Delayed calls belong to
 * `_lineWait` and `_cameraMove`, so resetting those drops what is pending.
 */
#include "core/frame_tick/player_loop.hpp"
#include "core/timer/timer.hpp"
#include "flow/camera/i_camera_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/narration/i_idle_narration_service.hpp"
#include "idle/narration/idle_narration_config.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/i_idle_salon_spawn_service.hpp"
#include "idle/salons/idle_salon_config.hpp"
#include "idle/saves/idle_prefs_strings.hpp"
#include "platform/host/input.hpp"
#include "platform/store/store.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"

namespace tresses {
namespace {

const auto kNameChangedSound = RequiredId<SfxClipConfig>("NameChanged");
/// Seconds for the camera to come back from the new sign before the narrator goes on.
constexpr float kCameraReturnSeconds = 1;

class IdleNarrationService final : public IIdleNarrationService {
 public:
  void Construct(IdleNarrationConfig& config, IdleSalonConfig& salonConfig, IPlayerLoop& playerLoop,
                 IStagesService& stagesService, ICameraService& cameraService, ISfxService& sfxService,
                 IHapticFeedbackService& hapticsService, IIdleService& idleService,
                 IIdleSalonService& salonService, IIdleSalonSpawnService& spawnService) {
    _config = &config;
    _salonConfig = &salonConfig;
    _stagesService = &stagesService;
    _cameraService = &cameraService;
    _sfxService = &sfxService;
    _hapticsService = &hapticsService;
    _idleService = &idleService;
    _salonService = &salonService;
    spawnService.OnAllSalonSpawned.Add(this, &IdleNarrationService::Begin);
    playerLoop.OnUpdateTick.Add(this, &IdleNarrationService::Advance);
    salonService.OnSalonNameChanged.Add(this, &IdleNarrationService::ShowNewSign);
    idleService.OnIdleEnded.Add(this, &IdleNarrationService::Abandon);
  }

  const IdleDialogueConfig* CurrentDialogue() const override { return _currentDialogue; }
  int DialogueStep() const override { return _dialogueStep; }
  const IdleDialogueConfigList* CurrentDialogueList() const override { return _currentDialogueList; }
  int CurrentDialogueIndex() const override { return _currentDialogueIndex; }
  void AllowDialogueContinue() override { _canContinue = true; }
  void HoldDialogueList() override { _held = true; }
  bool CheckIfDialogueExistInStage() const override { return ListOfStage() != nullptr; }

  void CheckForDialogue() override {
    // Cleared first, so that each return below leaves no list and the HUD does not wait for
    // dialogues that will not come.
    _currentDialogueList = nullptr;
    const int finishedStageId = Store::GetInt(IdlePrefsStrings::LastFinishedNarrationOnStage, -1);
    Log::Info("_stagesService.CurrentStageId {}", _stagesService->CurrentStageId());
    Log::Info("LastFinishedNarrationOnStage {}", finishedStageId);
    if (finishedStageId == _stagesService->CurrentStageId()) return Log::Info("dialogue already played");

    const IdleDialogueConfigList* list = ListOfStage();
    if (!list || _currentDialogueIndex >= list->Count()) return;
    StartDialogue(*list->idleDialogueConfigList[_currentDialogueIndex], false);
    _currentDialogueList = list;
  }

  void StartDialogue(const IdleDialogueConfig& dialogue, bool single) override {
    _currentDialogue = &dialogue;
    _isSingleDialogue = single;
    AnnounceLine(0, OnDialogueStarted);
  }

 private:
  const IdleDialogueConfigList* ListOfStage() const {
    for (const Asset<IdleDialogueConfigList>& list : _config->dialogueList) {
      if (list->triggerStageId == _idleService->IdleStageId()) return list.Get();
    }
    return nullptr;
  }

  void Begin() {
    // The index is not stored, so narration that was left halfway starts over when the stage's
    // interlude runs again.
    _currentDialogueIndex = 0;
    CheckForDialogue();
  }

  void AnnounceLine(int step, Event<>& due) {
    _dialogueStep = step;
    _canContinue = false;
    // Replacing the owner drops a wait that is still running, so at most one line is due at a
    // time. The event is a member of the service and outlives the wait.
    Timer::Delay(_currentDialogue->lines[step].delay, _lineWait.emplace(),
                 [event = &due] { event->Raise(); });
  }

  void Advance() {
    if (!_currentDialogue || !_canContinue || !Input::PointerPressed()) return;
    // With 3 lines, steps 0 and 1 lead on to 1 and 2, and a press at step 2 ends the dialogue.
    if (_dialogueStep + 1 < std::ssize(_currentDialogue->lines)) {
      AnnounceLine(_dialogueStep + 1, OnDialogueProgressed);
    } else {
      EndDialogue();
    }
  }

  void EndDialogue() {
    ++_dialogueStep;
    _canContinue = false;
    ++_currentDialogueIndex;
    Log::Info("currentDialogue {}", _currentDialogueIndex);
    // Reset just before the event, so that only a hold asked for by its listeners counts.
    _held = false;
    OnDialogueEnded.Raise(_currentDialogueIndex);
    // After the second of 3 dialogues the index is 2 and the list goes on; after the third it is 3
    // and does not. A single dialogue ends the narration, whatever the list still has.
    const bool listGoesOn =
        !_isSingleDialogue && _currentDialogueList && _currentDialogueIndex < _currentDialogueList->Count();
    if (!listGoesOn) {
      OnAllDialogueEnded.Raise();
      // From now on CheckForDialogue starts nothing more on this stage, even after a restart.
      Store::SetInt(IdlePrefsStrings::LastFinishedNarrationOnStage, _stagesService->CurrentStageId());
    }
    // Cleared after the listeners have run, which may still ask for the dialogue that ended, and
    // before CheckForDialogue, which sets the next one.
    _currentDialogue = nullptr;
    // Whatever the save made of the salons, a list that nothing will take on must not end the interlude in
    // silence, with no way out.
    if (listGoesOn && !_held) CheckForDialogue();
  }

  /// The player may leave while a line is still due, and the narrator must not follow to the chair.
  void Abandon() {
    // With no dialogue set, Advance ignores presses. No end event is raised and nothing is stored,
    // so an interrupted narration does not count as finished.
    _currentDialogue = nullptr;
    _lineWait.reset();
    _cameraMove.reset();
  }

  void ShowNewSign() {
    if (_idleService->IdleStageId() != _salonConfig->nameSalonOnStage) return;
    _cameraService->ChangeCameraStateWithConfig(*_salonConfig->salonNameCam);
    _hapticsService->TriggerHaptics(EHapticType::LightImpact, false);
    _sfxService->PlaySfx(kNameChangedSound);
    // With a delay of 2, the camera returns after 2 seconds and the list goes on after 3. Another
    // new name in the meantime replaces the owner, and the first sequence is dropped.
    Timer::Delay(static_cast<float>(_salonConfig->cameraDelayForSalonName), _cameraMove.emplace(), [this] {
      _salonService->ChangeCam();
      Timer::Delay(kCameraReturnSeconds, *_cameraMove, [this] { CheckForDialogue(); });
    });
  }

  const IdleNarrationConfig* _config = nullptr;
  const IdleSalonConfig* _salonConfig = nullptr;
  IStagesService* _stagesService = nullptr;
  ICameraService* _cameraService = nullptr;
  ISfxService* _sfxService = nullptr;
  IHapticFeedbackService* _hapticsService = nullptr;
  IIdleService* _idleService = nullptr;
  IIdleSalonService* _salonService = nullptr;
  const IdleDialogueConfig* _currentDialogue = nullptr;
  const IdleDialogueConfigList* _currentDialogueList = nullptr;
  int _dialogueStep = 0;
  int _currentDialogueIndex = 0;
  bool _canContinue = false;
  bool _isSingleDialogue = false;
  bool _held = false;  ///< by a listener of the dialogue that ended last
  /// These own delayed calls, which are dropped when their owner is reset or replaced.
  std::optional<Object> _lineWait, _cameraMove;
};

}  // namespace

REGISTER_TYPE(IdleDialogueConfig);
REGISTER_TYPE(IdleDialogueConfigList);
REGISTER_TYPE(IdleNarrationConfig);

void IdleDialogueConfig::Check(const Checker& check) const {
  check.That(!lines.empty(), "lines", "needs at least one line");
  check.That(actorSprites.size() >= lines.size(), "actorSprites", "needs a picture for each line");
}

void IdleNarrationConfig::Check(const Checker& check) const {
  // At a speed of 0 a line would never be complete, and no press would lead on.
  check.That(displaySpeedNormal > 0, "displaySpeedNormal", "must be above 0");
  check.That(displaySpeedSkip > 0, "displaySpeedSkip", "must be above 0");
}

void IdleNarrationInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IIdleNarrationService, IdleNarrationService>(ECreation::NonLazy);
}

}  // namespace tresses
