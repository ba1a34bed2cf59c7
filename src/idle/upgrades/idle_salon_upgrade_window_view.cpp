/*
 * Runs the window that offers the decorations of the selected spot. OnUpgradeStarted leads to
 * Show, which needs SelectedSpot to be set by then, resets the hints and spawns the buttons. The
 * close button stays hidden until DisableItemFtue brings it back; during onboarding
 * ShowItemHintAfter can put that off by showing the item hint. The player leaves through Cancel,
 * while a completion or a deselected salon goes straight to HidePanel.
 */
#include "idle/upgrades/idle_salon_upgrade_window_view.hpp"

#include "flow/gold/gold_service.hpp"
#include "idle/ascension/i_idle_ascension_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/narration/i_idle_narration_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/upgrades/i_idle_salon_upgrades_service.hpp"
#include "idle/upgrades/idle_salon_upgrades_config.hpp"
#include "platform/scene/destroy_all.hpp"
#include "services/translation/translation_service.hpp"
#include "services/windows/window.hpp"

namespace tresses {
namespace {

// A burst that plays longer is cut off.
constexpr float kCashParticleSeconds = 1;

/// Hides an object while a spot's window is open.
class IdleProgressView final : public Component {
 public:
  Ref<SceneObject> _progressBar;

  void Construct(IIdleSalonUpgradesService& upgradesService) {
    upgradesService.OnUpgradeStarted.Add(this, [this] { _progressBar->SetActive(false); });
    upgradesService.OnUpgradeCancelled.Add(this, [this] { _progressBar->SetActive(true); });
  }

  REFLECT(IdleProgressView, _progressBar)
};

REGISTER_TYPE(IdleProgressView);

}  // namespace

REGISTER_TYPE(IdleSalonUpgradeWindowView);

void IdleSalonUpgradeWindowView::Construct(IdleSalonUpgradesConfig& config, IGoldService& goldService,
                                           ITranslationService& translationService, IIdleService& idleService,
                                           IIdleSalonService& salonService,
                                           IIdleSalonUpgradesService& upgradesService,
                                           IIdleNarrationService& narrationService,
                                           IIdleAscensionNarrationService& completionService) {
  _config = &config;
  _goldService = &goldService;
  _translationService = &translationService;
  _salonService = &salonService;
  _upgradesService = &upgradesService;
  _narrationService = &narrationService;
  upgradesService.OnUpgradeStarted.Add(this, &IdleSalonUpgradeWindowView::Show);
  _closeButton->OnClick.Add(this, &IdleSalonUpgradeWindowView::Cancel);
  // HidePanel and not Cancel, so the upgrades service is not told to cancel and the spots are not
  // enabled again from here.
  completionService.OnCallBackBeforeNarration.Add(this, &IdleSalonUpgradeWindowView::HidePanel);
  // A completion's map can open over the window, whose offers belong to the salon that is then left.
  salonService.OnSalonDeselected.Add(this, [this] {
    // HidePanel also changes the camera and may go on with the dialogues, so it must not run for a
    // salon that is left while the window is closed.
    if (ParentWindowOf(*this).IsOpened()) HidePanel();
  });
  // Closes the window directly: at the end of the interlude neither the camera nor the dialogues
  // are touched from here.
  idleService.OnIdleEnded.Add(this, [this] { ParentWindowOf(*this).Close(); });
}

void IdleSalonUpgradeWindowView::Show() {
  // The window is used again for each spot, and the last visit may have left the hints and the
  // close button showing.
  _itemSelectFtue->SetActive(false);
  _panelCloseFtue->SetActive(false);
  _closeButton->Owner().SetActive(false);
  ParentWindowOf(*this).Open();
  if (_mapButton) _mapButton->SetActive(false);
  SpawnButtons();
  ChangeHeaderText(
      _translationService->GetTranslatedString(_upgradesService->SelectedSpot()->item->headerText));
}

void IdleSalonUpgradeWindowView::SpawnButtons() {
  // The buttons of the last visit belong to another choice of spot or are out of date.
  DestroyAll(_spawnedButtons);

  const std::vector<IdleSalonUpgradeData>& upgrades = _upgradesService->SelectedSpot()->item->upgrades;
  const int count = static_cast<int>(upgrades.size());
  const float delay = _config->upgradeButtonVisibleDelay;
  // With 4 entries and a delay of 0.2, three buttons are made and the hint is decided after 0.6
  // seconds.
  StartRoutine(ShowItemHintAfter(delay * static_cast<float>(count - 1)));
  // Entry 0 gets no button, yet `count`, as passed to SetUp, includes it.
  for (int index = 1; index < count; ++index) {
    IdleUpgradeButtonView& button = Instantiate(_config->buttonView, _itemSpawnpanel.Get());
    button.SetUp(*_upgradesService, *this, upgrades[index], *_goldService, index, delay, count);
    _spawnedButtons.emplace_back(button);
  }
}

Routine IdleSalonUpgradeWindowView::ShowItemHintAfter(float seconds) {
  co_await Wait{seconds};
  // The hint holds the player until a first purchase, so it must let go of one who cannot pay, and of one who
  // bought before the game was restarted.
  const IdleSalonUpgradeSpot* spot = _upgradesService->SelectedSpot();
  // The selection may have ended during the wait; a null spot lets the player go as well.
  if (_upgradesService->IsOnboarding() && spot && spot->HasSomethingToBuy() &&
      !_upgradesService->IsUpgradeSpotUsed(spot->uniqueId)) {
    _itemSelectFtue->SetActive(true);
  } else {
    DisableItemFtue();
  }
}

void IdleSalonUpgradeWindowView::DisableItemFtue() {
  // Stops a ShowItemHintAfter that is still waiting, which could otherwise put the item hint up
  // again after the player was let go.
  StopAllRoutines();
  _itemSelectFtue->SetActive(false);
  _closeButton->Owner().SetActive(true);
  // During onboarding the hint moves on from the items to the close button, which must be active
  // by now.
  _panelCloseFtue->SetActive(_upgradesService->IsOnboarding());
}

// The spots are enabled again last, when the window is closed and the selection given up;
// EnableUpgradeView then makes them choose their icons afresh.
void IdleSalonUpgradeWindowView::Cancel() {
  HidePanel();
  _upgradesService->CancelUpgrade();
  _upgradesService->EnableUpgradeView();
}

void IdleSalonUpgradeWindowView::HidePanel() {
  ParentWindowOf(*this).Close();
  if (_mapButton) _mapButton->SetActive(true);
  _salonService->ChangeCam();
  // The counterpart of HoldDialogueList in IdleSalonUpgradeSpot::RevealAfterDialogue: the held
  // list is taken up here. Outside onboarding nothing was held by that spot, so the dialogues are
  // left alone.
  if (!_upgradesService->IsOnboarding()) return;
  _panelCloseFtue->SetActive(false);
  _narrationService->CheckForDialogue();
}

void IdleSalonUpgradeWindowView::SpawnCashParticle(Vec3 position) {
  // The burst is a child of this view's object, so it goes with it if that is destroyed before the
  // second is over.
  SceneObject& burst = Instantiate(cashParticle, &Owner());
  burst.SetPosition(position);
  Destroy(burst, kCashParticleSeconds);
}

}  // namespace tresses
