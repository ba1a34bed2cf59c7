/*
 * Runs the colouring game's screen from the service's begin event to its end event. Beginning
 * hooks up the pointers and shows the styles; a permitted style lays its gradient on the hair,
 * fills the trays and, a moment later, makes them endless. Swatches that enter a pointer drive the
 * hints here, while the chosen colours are read back from the service. The finish button compares
 * style and colours with the customer's request, then wins the state; the end event clears the
 * trays and hides both pages.
 */
#include "minigames/styling/coloring/window/coloring_window.hpp"

#include "core/timer/timer.hpp"
#include "flow/requests/i_customer_requests_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "minigames/styling/coloring/coloring_rules.hpp"
#include "platform/scene/destroy_all.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/ui.hpp"
#include "services/announcements/i_announcements_service.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/translation/translation_service.hpp"

namespace tresses {
namespace {

// Seconds.
constexpr float kEndlessDelay = 0.1f;
constexpr float kBottomHintDelay = 3;

}  // namespace

REGISTER_TYPE(HairColoringWindow);

void HairColoringWindow::Construct(IStagesService& stagesService, IHairColoringService& service,
                                   HairColoringConfig& config, IGameplayStatesService& gameplayStatesService,
                                   ISfxService& sfxService, ICustomerRequestsService& requestsService,
                                   IStarsService& starsService, IAnnouncementsService& announcementsService,
                                   ITranslationService& translationService) {
  _stagesService = &stagesService;
  _service = &service;
  _config = &config;
  _gameplayStatesService = &gameplayStatesService;
  _sfxService = &sfxService;
  _requestsService = &requestsService;
  _starsService = &starsService;
  _announcementsService = &announcementsService;
  _translationService = &translationService;
  // The trays take their own copies of the scene references, so a reference changed after this
  // would not reach them. The solo tray uses the long swatch.
  _top = {_scrollRectTop, _topContent, config.buttonView};
  _bottom = {_scrollRectBottom, _bottomContent, config.buttonView};
  _solo = {_scrollRectSolo, _soloContent, config.buttonViewLong};
}

void HairColoringWindow::OnEnabled() {
  _isTopSliderDone = _isBotSliderDone = false;
  // Read once per enabling. OnFinish writes the key but not this field, so a later game under the
  // same enabling still shows the top hint.
  _isFtueBothDone = Store::GetInt(HairColoringPrefsStrings::kBothHintsDone) != 0;
  _service->OnBegin.Add(this, &HairColoringWindow::OnStart);
  _service->OnEnd.Add(this, &HairColoringWindow::OnEnd);
  HairColorStyleButtonView::OnButtonPressed.Add(this, &HairColoringWindow::OnColorStyleSelected);
}

void HairColoringWindow::OnFirstFrame() {
  // ResetPanel gives this one size back to all three trays, so it has to be taken before
  // ResizePanel widens the content.
  _initPanelSize = _topContent->Size();
  _button->OnClick.Add(this, &HairColoringWindow::OnFinish);
}

void HairColoringWindow::OnDisabled() {
  _service->OnBegin.RemoveAll(this);
  _service->OnEnd.RemoveAll(this);
  HairColorStyleButtonView::OnButtonPressed.RemoveAll(this);
}

void HairColoringWindow::OnStart() {
  // Added anew in each game and taken off in OnEnd; otherwise a second game would handle each
  // swatch twice.
  _hairColoringTriggerPointerSolo->OnSwatchEntered.Add(this, &HairColoringWindow::OnColorChangeSolo);
  _hairColoringTriggerPointerTop->OnSwatchEntered.Add(this, &HairColoringWindow::OnColorChangesTop);
  _hairColoringTriggerPointerBottom->OnSwatchEntered.Add(this, &HairColoringWindow::OnColorChangeBottom);
  _service->AssignTriigerPointers(*_hairColoringTriggerPointerTop, *_hairColoringTriggerPointerBottom,
                                  *_hairColoringTriggerPointerSolo);
  _styleSelectionWindow->SetActive(true);
  _colorSelectionWindow->SetActive(false);
  InitializeColorStyle();
}

void HairColoringWindow::OnEnd() {
  for (const auto& pointer :
       {_hairColoringTriggerPointerSolo, _hairColoringTriggerPointerTop, _hairColoringTriggerPointerBottom}) {
    pointer->OnSwatchEntered.RemoveAll(this);
  }
  // A state can also be ended from outside, on either page, and nothing of it may reach into the next.
  for (const ColorTray* tray : Trays()) tray->RemoveCarousel();
  _styleSelectionWindow->SetActive(false);
  _colorSelectionWindow->SetActive(false);
  ClearButtons();
  ResetPanel();
}

void HairColoringWindow::InitializeColorStyle() {
  // The style buttons of the previous game are still there, since OnEnd clears the swatches but
  // not the styles.
  ClearStyles();
  SpawnIcons();
}

void HairColoringWindow::SpawnIcons() {
  for (const auto& style : _config->hairColoringStyleConfig->hairColorStyleConfig) {
    auto& button = Instantiate(_config->colorStyleButtonView, &*_colorStyleContent);
    button.SetUp(style);
    // Must follow SetUp, which puts the config's own icon on the button and would overwrite this
    // one.
    button.ShowIcon(PictureOnCustomer(*_stagesService->CurrentStage(), style->icon));
    // The overlay is a picture of the rule; a tap is refused in OnColorStyleSelected.
    if (IsColoringStyleBlocked(style->id, *_stagesService->CurrentStage())) button.ActivateBlockOverlay();
  }
}

void HairColoringWindow::OnColorStyleSelected(const HairColorStyleConfig& style) {
  if (!CanChooseColoringStyle(style.id, *_stagesService->CurrentStage())) {
    return _sfxService->PlayUiTapNegative();
  }
  _sfxService->PlayUiTapPositive();
  // Kept for Judge, which runs when the player finishes on the next page.
  _correctStyleSelected = style.id == _requestsService->GetConditionId();
  _styleSelectionWindow->SetActive(false);
  _colorSelectionWindow->SetActive(true);
  IniatizeButtons(style.id);
}

// The id must be one that FindColoringStyle knows, since its result is dereferenced at once.
void HairColoringWindow::IniatizeButtons(std::string_view styleId) {
  ClearButtons();
  const ColorDataConfig& colors = *_config->colorData;
  const ColoringStyle& style = *FindColoringStyle(styleId);
  // `style.gradient` is a pointer to a member, so the style picks which gradient of the colour
  // data is used.
  _service->AssignColorData(*(colors.*style.gradient));
  ShowTrays(style);

  const int colorCount = static_cast<int>(colors.colorData.size());
  // The division rounds down and one pass is added, so distinct colours exceed the minimum: for a
  // minimum of 20 and 6 colours, 20 / 6 + 1 = 4 passes give at least 24 swatches. Without colours,
  // a single pass still offers the hair's own colour, and the division by zero is avoided.
  const int loopCount = colorCount == 0 ? 1 : _config->minTrayItemCount / colorCount + 1;
  for (int pass = 0; pass < loopCount; ++pass) SpawnButtons();
  // The wait lets the layout group place the new swatches at the end of the frame before
  // MakeEndless switches it off.
  _gameplayStatesService->DelayInState(kEndlessDelay, [this] {
    HideBottom();
    HideTop();
    HideSolo();
  });
}

void HairColoringWindow::ShowTrays(const ColoringStyle& style) {
  if (style.id == "HalfNHalf") Log::Info("HalfNHalf");
  soloColorPanel->SetActive(style.IsSolo());
  topColorPanel->SetActive(!style.IsSolo());
  bottomColorPanel->SetActive(!style.IsSolo());
  // The labels and the hint below belong to the pair of trays, which a solo style does not show.
  if (style.IsSolo()) return;
  _topText->SetText(_translationService->GetTranslatedString(style.topLabel));
  _botText->SetText(_translationService->GetTranslatedString(style.bottomLabel));
  if (style.hintsTopTray && !_isFtueBothDone) ftuePanelTop->SetActive(true);
}

void HairColoringWindow::SpawnButtons() {
  for (const ColorTray* tray : Trays()) {
    // The customer's hair colour leads each pass, so the row begins with the colour that the hair
    // already has. All three trays are filled, including hidden ones.
    tray->AddPass(_stagesService->CurrentStage()->hairColor, _config->colorData->colorData);
  }
}

void HairColoringWindow::ClearButtons() {
  for (const ColorTray* tray : Trays()) DestroyChildren(tray->content->Owner());
}

void HairColoringWindow::PanelResize() {
  Timer::Delay(0, *this, [this] { ResizePanel(); });
}

// Adds to the present width, so calls add up: with an `emptyPanelSize` of 80, a width of 500
// becomes 580 and then 660, until ResetPanel restores the first size.
void HairColoringWindow::ResizePanel() {
  for (const ColorTray* tray : Trays()) {
    tray->content->SetWidth(tray->content->Size().x + _config->emptyPanelSize);
  }
  _scrollRectTop->SetPosition(0);
  _scrollRectBottom->SetPosition(0);
  Ui::Layout();
}

void HairColoringWindow::ResetPanel() {
  for (const ColorTray* tray : Trays()) tray->content->SetSize(_initPanelSize);
}

void HairColoringWindow::OnColorChangesTop() {
  // Every time, since the hint comes back with each pair of trays until the program is started anew.
  ftuePanelTop->SetActive(false);
  // The flag is cleared in OnEnabled, so the first top swatch after that starts the wait for the
  // bottom hint, and later ones do not start another.
  if (std::exchange(_isTopSliderDone, true)) return;
  Log::Info("on top slider changed");
  _gameplayStatesService->DelayInState(kBottomHintDelay, [this] { ActivateBotFTUE(); });
}

void HairColoringWindow::OnColorChangeBottom() {
  Log::Info("on bottom slider changed");
  ftuePanelBot->SetActive(false);
  _isBotSliderDone = true;
}

void HairColoringWindow::ActivateBotFTUE() {
  // Checked when the wait is over, as the player may have used the bottom tray in the meantime.
  if (!_isBotSliderDone) ftuePanelBot->SetActive(true);
}

void HairColoringWindow::OnFinish() {
  for (const auto key :
       {HairColoringPrefsStrings::kFirstTimeColoring, HairColoringPrefsStrings::kBothHintsDone}) {
    if (Store::GetInt(key) == 0) Store::SetInt(key, 1);
  }
  // Judge reads the current request and the latest game's colours, so it comes before the state is
  // left.
  Judge();
  _gameplayStatesService->WinCurrentState();
}

// A game that the customer did not ask for succeeds whatever was chosen. Otherwise the style is
// tested first, and the colours are compared only if it matches.
void HairColoringWindow::Judge() {
  if (!_requestsService->IsOnState(EGameplayState::HairColoring)) {
    _announcementsService->ShowSuccessAnnouncement();
  } else if (!_correctStyleSelected) {
    _starsService->MissStars(1);
  } else if (CheckCorrectColor(*_requestsService->CurrentRequest(), *_service->topHairColorConfig(),
                               *_service->bottomHairColorConfig())) {
    _requestsService->SetSuccess();
    _announcementsService->ShowSuccessAnnouncement();
  } else {
    _requestsService->SetFailure();
    _starsService->MissStars(1);
  }
}

}  // namespace tresses
