/*
 * Runs the game's screen: the colour buttons, the reference picture, the match percentage and the
 * hints. It listens to the service and the spawner while enabled; Begin resets the screen, creates
 * the buttons and starts the routine that fades the colours in, and End undoes this. The select
 * hint leads to the hold hint on the first press, and the first wrong strand brings the undo hint.
 * Timed steps run as routines or delayed calls, which End has to stop.
 */
#include "minigames/path/ktip/window/ktip_window.hpp"

#include "flow/player_control/player_control_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/shared/match_label.hpp"
#include "platform/scene/destroy_all.hpp"
#include "platform/store/saved_keys.hpp"
#include "platform/store/store.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {
namespace {

constexpr int kTutorialStageId = 1;
constexpr std::string_view kUndoFtueDoneKey = "UndoFtueDone";
const SavedKeys::Known knownUndoHintKeys{SavedKeys::Kind::Flag(), {kUndoFtueDoneKey}};

// Seconds.
constexpr float kTutorialColorsDelay = 3, kColorsDelay = 1, kColorsFade = 0.25f, kColorsSettle = 0.5f;
constexpr float kFirstHintDelay = 0.1f, kGroupHintDelay = 2, kNextTouchDelay = 0.001f, kPulseSeconds = 0.5f;

constexpr float kPulseScale = 1.075f;
// Six legs of 0.5 seconds fill the 3 seconds of kTutorialColorsDelay, so these numbers change
// together. An even number of legs also brings the objects back to their first size.
constexpr int kPulseLegs = 6;  // the reference pulses for as long as the tutorial holds the colours back

}  // namespace

REGISTER_TYPE(KTipExtensionWindow);

void KTipExtensionWindow::Check(const Checker&) const {
  // Offers each position in the list as an id, "0", "1" and so on.
  for (size_t channel = 0; channel < colorChannels.size(); ++channel)
    OfferId<KTipColorChannel>(std::to_string(channel));
}

void KTipExtensionWindow::Construct(IHairService& hairService, IStagesService& stagesService,
                                    IKTipExtensionService& service, IKtipSpawnService& spawnService,
                                    KTipExtensionConfig& config,
                                    IPlayerControlService& playerControlService) {
  _hairService = &hairService;
  _stagesService = &stagesService;
  _service = &service;
  _spawnService = &spawnService;
  _config = &config;
  _playerControlService = &playerControlService;
}

void KTipExtensionWindow::OnCreated() {
  _undoButton->OnClick.Add(this, &KTipExtensionWindow::Undo);
  UpdatePercentText(0);
  // The hold area is optional; without it strands are attached by holding a button.
  if (!holdArea) return;
  holdArea->OnPointerDown.Add(this, &KTipExtensionWindow::HairSpawnEnter);
  holdArea->OnPointerUp.Add(this, &KTipExtensionWindow::HairSpawnExit);
}

void KTipExtensionWindow::OnEnabled() {
  _gameplayWindow->SetActive(false);
  // Begin is added before the picture handler, so that the screen is reset before the picture is
  // chosen.
  _service->OnBegin.Add(this, &KTipExtensionWindow::Begin);
  _service->OnBegin.Add(this, &KTipExtensionWindow::ChangeReferenceImage);
  _service->OnGroupChanged.Add(this, &KTipExtensionWindow::ChangeReferenceImage);
  _service->OnGroupChanged.Add(this, &KTipExtensionWindow::OnGroupChanged);
  _service->OnGameEnd.Add(this, &KTipExtensionWindow::End);
  _service->OnEnd.Add(this, &KTipExtensionWindow::End);
  IKTipExtensionService::OnCorrectSpawn.Add(this, &KTipExtensionWindow::UpdatePercentText);
  _spawnService->OnWrongHairSpawn.Add(this, &KTipExtensionWindow::WrongHairSpawn);
}

void KTipExtensionWindow::OnDisabled() {
  // One call per event is enough, as it takes off every handler of this window, including both on
  // the begin event.
  for (Event<>* event : {&_service->OnBegin, &_service->OnGameEnd, &_service->OnEnd}) event->RemoveAll(this);
  _service->OnGroupChanged.RemoveAll(this);
  IKTipExtensionService::OnCorrectSpawn.RemoveAll(this);
  _spawnService->OnWrongHairSpawn.RemoveAll(this);
}

const StageConfig& KTipExtensionWindow::Stage() const { return *_stagesService->CurrentStage(); }

bool KTipExtensionWindow::IsTutorial() const { return _stagesService->CurrentStageId() == kTutorialStageId; }

bool KTipExtensionWindow::UndoFtueDone() { return Store::GetInt(kUndoFtueDoneKey) == 1; }

// Shared by Begin and End, so it leaves the gameplay window shown; End has to hide it afterwards.
void KTipExtensionWindow::Init() {
  for (const Ref<SceneObject>& hint : {_ftueSelect, _ftueTapAndHold, _ftueUndo}) hint->SetActive(false);
  _gameplayWindow->SetActive(true);
  colorPanelCanvas->SetShown(false);
  _tapFtueOver = false;
  _currentFtueCount = 0;
  _referenceHolder->SetActive(!Stage().noReferenceKtipLevel);
  _noReferencePanel->SetActive(Stage().noReferenceKtipLevel);
}

void KTipExtensionWindow::Begin() {
  Init();
  _arrowRefernce->SetActive(true);
  if (IsTutorial()) BeginTutorial();
  _overlay->SetActive(IsTutorial());
  CreateButtons();
  // For the whole game, in the frame that makes its buttons: waiting for a touch then allocates nothing.
  _playerControlService->DragModule().OnDragStarted.Add(this, &KTipExtensionWindow::OnTouch);
  StartRoutine(ShowColors());
}

// Bound to two events and may run twice for one game. Each step can be repeated without further
// effect.
void KTipExtensionWindow::End() {
  _spawnService->OnHairSpawning.RemoveAll(this);
  _spawnService->OnHairSpawnStop.RemoveAll(this);
  DisableFtueTap();
  _playerControlService->DragModule().OnDragStarted.RemoveAll(this);
  // Stops the fade-in and the wait for a touch, which could otherwise show something after the
  // game; the next line does the same for a delayed hint.
  StopAllRoutines();
  CancelInvoke();
  Init();
  _gameplayWindow->SetActive(false);
}

void KTipExtensionWindow::CreateButtons() {
  // Has to leave the list empty, because its size picks the channel of each new button below.
  DestroyAll(_hairColorButtons);
  for (const std::string& colorId : Stage().ktipColorsId) {
    KTipHairColorButton& button = Instantiate(_config->colorButton, _contentPanel.Get());
    // The n-th colour of the stage gets the n-th channel, and more colours than channels throws. A
    // colour that is not found still gets its button, which keeps later positions in line with the
    // groups' colour indices.
    button.SetUp(_config->FindColor(colorId), *this, colorChannels.at(_hairColorButtons.size()));
    button.ftue = _ftueSelect;
    _hairColorButtons.emplace_back(button);
  }
  _config->AddKtipColorsToMaterial(Stage(), _hairService->Hair()->GetHairRenderers(EHairType::Final));
}

/// The picture has the screen to itself at first.
Routine KTipExtensionWindow::ShowColors() {
  // Until the first hint it takes 1 + 0.5 + 0.1 = 1.6 seconds, or 3.6 in the tutorial.
  co_await Wait{IsTutorial() ? kTutorialColorsDelay : kColorsDelay};
  _arrowRefernce->SetActive(false);
  // Input opens as the fade begins, so a quick player can already press during it.
  colorPanelCanvas->SetInput(true);
  TweenField(*colorPanelCanvas, &CanvasGroup::alpha, 1, kColorsFade);
  co_await Wait{kColorsSettle};
  SetFtuePosition(*_service->KTipPointGroup(), kFirstHintDelay);
}

void KTipExtensionWindow::ScaleSelected(const KTipHairColorButton& selected) {
  for (const Ref<KTipHairColorButton>& button : _hairColorButtons) {
    const bool isSelected = button.Get() == &selected;
    button->outline->SetEnabled(isSelected);
    // Buttons that are not selected go back to 1, which also shrinks the one selected before.
    TweenScale(*button->transformCached, isSelected ? _config->buttonScaleSize : 1, _config->buttonScaleTime)
        .Ease(EEase::OutQuad);
  }
}

void KTipExtensionWindow::UpdatePercentText(int percent) { ShowMatch(*_percentText, percent, 100); }

void KTipExtensionWindow::ChangeReferenceImage() {
  if (Stage().noReferenceKtipLevel) return;
  const std::vector<Asset<Texture>>& pictures = Stage().ktipReferenceSprites;
  const int group = _service->CurrentGroupIndex();
  // A group without a picture of its own falls back to the first: with two pictures, the third
  // group shows picture 0. A stage that has a reference therefore needs at least one.
  _referenceImage->picture = pictures.at(group < std::ssize(pictures) ? group : 0);
}

void KTipExtensionWindow::Undo() {
  _service->Undo();
  _ftueUndo->SetActive(false);
}

void KTipExtensionWindow::BeginTutorial() {
  // In the tutorial the hold hint follows the hold itself: away while strands are being attached,
  // back when it stops. Elsewhere the next touch takes it down.
  _spawnService->OnHairSpawning.Add(this, &KTipExtensionWindow::DisableTapFtue);
  _spawnService->OnHairSpawnStop.Add(this, &KTipExtensionWindow::EnableTapFtue);
  for (const Ref<SceneObject>& object : {_arrowRefernce, _referenceHolder}) {
    TweenScale(*object, kPulseScale, kPulseSeconds).Ease(EEase::InOutQuad).Loop(ELoop::Yoyo, kPulseLegs);
  }
}

void KTipExtensionWindow::OnGroupChanged(const KTipPointGroup& group) {
  SetFtuePosition(group, kGroupHintDelay);
}

void KTipExtensionWindow::SetFtuePosition(const KTipPointGroup& group, float delay) {
  // Re-arms the select hint for the new group until the stage's number of hints is used up. At a
  // count of 0 it never appears, and ActivateTapFtue then returns at once as well.
  _tapFtueOver = _currentFtueCount >= Stage().ktipFtueCount;
  if (_tapFtueOver) return;
  // The group's colour index is also the button's position, so the buttons must exist before this
  // runs.
  const Vec3 button = _hairColorButtons.at(IndexOf(group.colorIndex))->transformCached->Position();
  _ftueSelect->SetPosition(button);
  if (holdHand) holdHand->SetPosition(button);
  // The method is found by this name, which ActivateTapFtue uses again to cancel the call; all of
  // them must be renamed together.
  Invoke("FtueSelectEnable", delay);
}

void KTipExtensionWindow::ActivateTapFtue() {
  // Lets through only the first press since the hint was armed; later presses change nothing here.
  if (std::exchange(_tapFtueOver, true)) return;
  // A press may come before the delay is over, and the select hint would then turn up after it had
  // been followed.
  CancelInvoke("FtueSelectEnable");
  _ftueSelect->SetActive(false);
  _ftueTapAndHold->SetActive(true);
  _overlay->SetActive(false);
  if (!IsTutorial()) StartRoutine(AwaitNextTouch());
}

/// The wait lets the touch pass that has brought the hint up.
Routine KTipExtensionWindow::AwaitNextTouch() {
  co_await Wait{kNextTouchDelay};
  _awaitingTouch = true;
}

void KTipExtensionWindow::OnTouch() {
  // Called for every drag start in the game, so the flag decides whether a hint is waiting to be
  // dismissed.
  if (_awaitingTouch) DisableFtueTap();
}

void KTipExtensionWindow::DisableFtueTap() {
  _awaitingTouch = false;
  _ftueTapAndHold->SetActive(false);
}

void KTipExtensionWindow::EnableTapFtue() {
  // Without a name this cancels all delayed calls of the window, including a select hint still to
  // come.
  CancelInvoke();
  // Once the undo hint has been shown, the hold hint no longer returns after a hold.
  if (!UndoFtueDone()) _ftueTapAndHold->SetActive(true);
}

void KTipExtensionWindow::WrongHairSpawn() {
  if (UndoFtueDone()) return;
  // Kept in the store, so the undo hint comes up once and not again in later games. From here on
  // EnableTapFtue leaves the hold hint hidden too.
  Store::SetInt(kUndoFtueDoneKey, 1);
  _ftueUndo->SetActive(true);
  // A short press is over before its strand is attached, and has brought the other hint back by now.
  _ftueTapAndHold->SetActive(false);
}

}  // namespace tresses
