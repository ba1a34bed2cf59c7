/*
 * Shows the salons' HUD during the interlude and reports a salon as completed once its bar is
 * full. Events from the salon, narration, upgrade and interlude services decide what is visible: a
 * selected salon opens the window, a dialogue or an upgrade hides the panel, and the end of either
 * brings it back piece by piece through a routine. While a completion is running, `_completing`
 * keeps the panel hidden until the completion service answers.
 */
#include "idle/hud/idle_window_view.hpp"

#include "flow/stages/i_stages_service.hpp"
#include "idle/ascension/i_idle_ascension_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/narration/i_idle_narration_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/idle_salon_config.hpp"
#include "idle/saves/idle_prefs_strings.hpp"
#include "idle/upgrades/i_idle_salon_upgrades_service.hpp"
#include "platform/store/store.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"
#include "services/translation/translation_service.hpp"

namespace tresses {
namespace {

const auto kArrowSound = RequiredId<SfxClipConfig>("arrowButton");
/// Seconds for which the camera has the screen to itself.
constexpr float kFirstWait = 1;
constexpr int kNextCustomerHintStageId = 1;
/// Its text names the salon before the locked one in place of `kSalonMark`.
constexpr std::string_view kLockMessageKey = "IDLE_LOCK_MESSAGE";
constexpr std::string_view kSalonMark = "{}";

}  // namespace

REGISTER_TYPE(IdleWindowView);

void IdleWindowView::Construct(IdleSalonConfig& config, IStagesService& stagesService,
                               ISfxService& sfxService, IHapticFeedbackService& hapticsService,
                               ITranslationService& translationService, IIdleService& idleService,
                               IIdleSalonService& salonService, IIdleNarrationService& narrationService,
                               IIdleSalonUpgradesService& upgradesService,
                               IIdleAscensionNarrationService& completionService) {
  _config = &config;
  _stagesService = &stagesService;
  _sfxService = &sfxService;
  _hapticsService = &hapticsService;
  _translationService = &translationService;
  _salonService = &salonService;
  _narrationService = &narrationService;
  _upgradesService = &upgradesService;
  // Creates the first `_barAnimation`, so it has to come before Listen: an event that moves the
  // bar dereferences it.
  ResetBar();
  Listen(idleService, completionService);
}

void IdleWindowView::Listen(IIdleService& idleService, IIdleAscensionNarrationService& completionService) {
  _salonService->OnSalonSelected.Add(this, &IdleWindowView::Open);
  _salonService->OnSalonDeselected.Add(this, &IdleWindowView::ResetBar);
  _narrationService->OnDialogueStarted.Add(this, &IdleWindowView::Hide);
  _upgradesService->OnUpgradeStarted.Add(this, &IdleWindowView::Hide);
  _narrationService->OnAllDialogueEnded.Add(this, &IdleWindowView::Show);
  _upgradesService->OnUpgradeCancelled.Add(this, &IdleWindowView::Show);
  _upgradesService->OnSalonProgressed.Add(this, &IdleWindowView::UpdateBar);
  completionService.OnSalonProgressCompleted.Add(this, &IdleWindowView::EndCompletion);
  idleService.OnIdleEnded.Add(this, &IdleWindowView::Close);
  _prevButton->OnClick.Add(this, [this] {
    PlayArrowFeedback();
    _salonService->MoveToPreviousSalon();
  });
  _nextButton->OnClick.Add(this, [this] {
    PlayArrowFeedback();
    _salonService->MoveToNextSalon();
  });
}

void IdleWindowView::Check(const Checker& check) const {
  check.That(progressLoopCount > 0, "progressLoopCount", "must be above 0, or no salon is ever completed");
}

void IdleWindowView::Open(bool isUnlocked, bool calledAfterArrowPress) {
  const std::string& salonId = _salonService->CurrentSalon()->salonId;
  lockedPanel->SetActive(!isUnlocked);
  unlockedPanel->SetActive(isUnlocked);
  _salonName->SetText(_translationService->GetTranslatedString(salonId));
  if (!isUnlocked) ShowLockMessage();
  _windowCached->Open();
  // Started before the completion check below, because ReportCompletion hides the panel and stops
  // this routine again. The other way round, the panel would appear in the middle of the
  // completion.
  StartRoutine(Appear(calledAfterArrowPress ? 0 : kFirstWait));

  // The player left, or the game was closed, between the last purchase and the completion.
  const Vec2 progress = _upgradesService->GetSalonProgress(salonId);
  // Progress of 12 against a goal of 10 counts as filled. The stored mark keeps a finished salon
  // from being reported on every visit.
  if (isUnlocked && progress.x >= progress.y && !IdleSalonCompletion::IsStored(salonId)) ReportCompletion();
}

void IdleWindowView::ShowLockMessage() {
  // Salon 3 names salon 2. The floor of 0 keeps the index valid for the first salon, which would
  // name itself.
  const IdleSalonData& before = _config->Salon(std::max(_salonService->CurrentSalonIndex() - 1, 0));
  std::string message(_translationService->GetTranslatedString(kLockMessageKey));
  // Only the first mark is replaced, and a translation without one is shown as it is.
  if (const size_t mark = message.find(kSalonMark); mark != std::string::npos) {
    message.replace(mark, kSalonMark.size(), _translationService->GetTranslatedString(before.salonId));
  }
  _lockMessage->SetText(message);
  // Takes the text that Open has just set, so Open must fill `_salonName` before it calls this.
  _lockedSalonName->SetText(_salonName->text);
  _salonLockState->picture = _salonService->CurrentSalon()->lockStateIcon;
}

void IdleWindowView::Close() {
  // Cuts off a running bar animation and its pending report, so that no salon is completed after
  // the interlude.
  ResetBar();
  Hide();
  _ftueNextCustomer->SetActive(false);
  _windowCached->Close();
}

void IdleWindowView::Show() {
  // Decided ahead of the returns below, so the hint is up to date even while the panel stays
  // hidden. The button that ends the interlude stores the key.
  _ftueNextCustomer->SetActive(!Store::HasKey(IdleSalonPrefsStrings::FTUE_NEXT_CUSTOMER) &&
                               _stagesService->CurrentStageId() == kNextCustomerHintStageId);
  const IdleDialogueConfigList* list = _narrationService->CurrentDialogueList();
  // The index is that of the next dialogue. With a list of 3, an index of 2 means that one is
  // still to come and the panel waits; an index of 3 lets it appear.
  if (list && _narrationService->CurrentDialogueIndex() < list->Count()) return;
  if (_completing || _upgradesService->SelectedSpot()) return;
  StartRoutine(Appear(kFirstWait));
}

void IdleWindowView::Hide() {
  _panel->SetActive(false);
  // Without this, an Appear that is still waiting would switch the panel on again.
  StopAllRoutines();
}

Routine IdleWindowView::Appear(float firstWait) {
  for (SceneObject* part :
       {_panel.Get(), mapButton.Get(), nextCustomer.Get(), &_prevButton->Owner(), &_nextButton->Owner()}) {
    part->SetActive(false);
  }
  co_await Wait{firstWait};
  _panel->SetActive(true);
  co_await Wait{_config->mapButtonDelay};
  mapButton->SetActive(true);
  co_await Wait{_config->nextButtonDelay};
  nextCustomer->SetActive(true);
  co_await Wait{_config->arrowButtonDelay};
  // With 4 salons, index 0 has no previous arrow and index 3 no next one. A single salon has
  // neither.
  _prevButton->Owner().SetActive(_salonService->CurrentSalonIndex() > 0);
  _nextButton->Owner().SetActive(_salonService->CurrentSalonIndex() < _config->SalonCount() - 1);
  Log::Info("show ui");
}

void IdleWindowView::PlayArrowFeedback() {
  _sfxService->PlaySfx(kArrowSound);
  _hapticsService->TriggerLightHaptics();
}

void IdleWindowView::ReportCompletion() {
  // A bar can fill a second time when the saved decorations were lost; nobody then answers the report.
  const bool wasCompleted = IdleSalonCompletion::IsStored(_salonService->CurrentSalon()->salonId);
  _completing = true;
  Hide();
  _salonService->InvokeSalonProgressComplete();
  if (wasCompleted) EndCompletion();
}

void IdleWindowView::EndCompletion() {
  // Cleared first, or Show would return without starting Appear.
  _completing = false;
  Show();
}

}  // namespace tresses
