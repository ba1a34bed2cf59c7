/*
 * Runs the extension game's window from the choice of a style to the end of play. `OnBegin` hides
 * everything and starts a timed routine that shows the reference picture, spawns the style buttons
 * and opens the panels. The right button's callback closes the choice and brings up the
 * percentage, which follows each spawned strand. Passing the threshold reveals the button that
 * ends play early. The game's end stops the pulse and hides that button, while the end of the
 * state also stops the routine.
 */
#include "flow/stages/i_stages_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/path/extension/config/extension_config.hpp"
#include "minigames/path/extension/i_extension_services.hpp"
#include "minigames/path/extension/window/choice_buttons.hpp"
#include "minigames/shared/match_label.hpp"
#include "platform/scene/destroy_all.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {

/// The picture to work towards and the choice of styles; then how much is done, and the button to stop early.
class HairExtensionPathWindow final : public Component {
 public:
  // With 2, the first two styles go to row 0 and the third starts row 1.
  int itemPerRow = 2;
  float _scaleTime = 0.5f;  ///< seconds in which a panel opens or closes
  /// The whole choice, and the buttons' panel within it.
  Ref<SceneObject> lengthPopUp, _styleSelection;
  /// The rows for the buttons. Those that stay empty are switched off.
  std::vector<Ref<SceneObject>> _spawnPanels;
  Ref<Button> _passButton;
  /// It is shown and hidden with its parent.
  Ref<Label> _percentText;
  /// The hint of the very first stage.
  Ref<SceneObject> ftueSelect;
  Ref<CanvasImage> _styleReference;

  void Construct(IHairExtensionPathService& service, HairExtensionPathConfig& config,
                 IHairExtensionStrandSpawner& strandSpawner,
                 IHairExtensionSpawnPointService& spawnPointService, IStagesService& stagesService,
                 IHairService& hairService) {
    _service = &service;
    _config = &config;
    _strandSpawner = &strandSpawner;
    _spawnPointService = &spawnPointService;
    _stagesService = &stagesService;
    _hairService = &hairService;
  }

  // `SpawnButtons` divides by `itemPerRow`, so 0 must never get that far.
  void Check(const Checker& check) const override {
    check.That(itemPerRow > 0, "itemPerRow", "it must be above 0");
  }

  REFLECT(HairExtensionPathWindow, itemPerRow, _scaleTime, lengthPopUp, _styleSelection, _spawnPanels,
          _passButton, _percentText, ftueSelect, _styleReference)

 private:
  // Seconds.
  static constexpr float kOpenDelay = 0.5f, kSelectionDelay = 1, kHintDelay = 1, kPulseSeconds = 0.4f;
  static constexpr float kPulseScale = 1.025f;

  void OnCreated() override {
    _passButton->OnClick.Add(this, &HairExtensionPathWindow::Continue);
    // The label's parent is switched as a whole, so what surrounds the number appears and vanishes
    // with it.
    _matchHolder = _percentText->Owner().Parent();
  }

  void OnEnabled() override {
    _service->OnBegin.Add(this, &HairExtensionPathWindow::WindowStart);
    _service->OnGameEnd.Add(this, &HairExtensionPathWindow::End);
    _service->OnEnd.Add(this, &HairExtensionPathWindow::Abandon);
    _service->OnPassThreshold.Add(this, &HairExtensionPathWindow::OnPassThreshold);
    _strandSpawner->OnHairSpawned.Add(this, &HairExtensionPathWindow::ShowPercentage);
  }

  void OnDisabled() override {
    for (Event<>* event :
         {&_service->OnBegin, &_service->OnGameEnd, &_service->OnEnd, &_service->OnPassThreshold}) {
      event->RemoveAll(this);
    }
    _strandSpawner->OnHairSpawned.RemoveAll(this);
  }

  void WindowStart() {
    _passButton->Owner().SetActive(false);
    _matchHolder->SetActive(false);
    for (SceneObject* panel : {&*lengthPopUp, &*_styleSelection}) {
      // A scale tween left from an earlier round would go on writing over the 0 set below, so it
      // is cancelled first.
      Tweens::CancelAll(*panel);
      panel->SetLocalScale(0);
    }
    StartRoutine(OpenChoice());
  }

  // With the default times, the outer panel starts to open at 0.5 s, the buttons' panel at 2 s,
  // and the hint is decided at 3.5 s. The tweens do not hold up the routine, which is why the
  // waits add `_scaleTime` themselves.
  Routine OpenChoice() {
    co_await Wait{kOpenDelay};
    ShowReference();
    SpawnButtons();
    TweenScale(*lengthPopUp, 1, _scaleTime).Ease(EEase::OutBack);
    co_await Wait{_scaleTime + kSelectionDelay};
    TweenScale(*_styleSelection, 1, _scaleTime).Ease(EEase::OutBack);
    co_await Wait{_scaleTime + kHintDelay};
    ftueSelect->SetActive(_stagesService->CurrentStageId() == 0);
  }

  void ShowReference() {
    SceneObject& picture = _styleReference->Owner();
    // An earlier pulse may have been cancelled part way, so the picture goes back to its normal
    // size before a new one starts.
    picture.SetLocalScale(1);
    _pulse = TweenScale(picture, kPulseScale, kPulseSeconds).Ease(EEase::InOutSine).Loop(ELoop::Yoyo);
    const StageConfig& stage = *_stagesService->CurrentStage();
    _styleReference->picture = PictureOnCustomer(stage, stage.hairFinal->uiReference);
  }

  void DestroyButtons() {
    DestroyAll(_spawnedButtons);
    for (const auto& row : _spawnPanels) row->SetActive(false);
  }

  void SpawnButtons() {
    // Rows are counted from the size of `_spawnedButtons`, so the old buttons have to go before
    // new ones are placed.
    DestroyButtons();
    for (const std::string& id : _stagesService->CurrentStage()->finalHairStyles) {
      // Whole division picks the row: with 2 per row, the fifth button finds 4 before it and lands
      // in row 2, which takes three panels. A style beyond the last panel is a content error and
      // fails by name.
      const size_t row = _spawnedButtons.size() / itemPerRow;
      if (row >= _spawnPanels.size()) Fail("there is no row for the style \"{}\"", id);
      _spawnPanels[row]->SetActive(true);
      auto& button = Instantiate(_config->strandSpawnConfig->buttonView, &*_spawnPanels[row]);
      button.SetUp(_hairService->GetFinalHairBase(id), [this] { CloseChoice(); });
      // This must follow `SetUp`, which puts the style's plain `uiSprite` on the card.
      button.ShowPicture(PictureOnCustomer(*_stagesService->CurrentStage(), button.hairBaseConfig->uiSprite));
      _spawnedButtons.emplace_back(button.Owner());
    }
  }

  // Reached through the correct button's delayed callback. Scaling `lengthPopUp` down takes the
  // buttons' panel with it. The label starts at 0 of 1, so no spawn point count is needed yet.
  // Stopping the routines matters when the player chooses early, because `OpenChoice` could
  // otherwise still bring up the hint.
  void CloseChoice() {
    _matchHolder->SetActive(true);
    ShowMatch(*_percentText, 0, 1);
    TweenScale(*lengthPopUp, 0, _scaleTime).Ease(EEase::InBack);
    ftueSelect->SetActive(false);
    StopAllRoutines();
  }

  void ShowPercentage() {
    ShowMatch(*_percentText, _strandSpawner->spawnedCount(), _spawnPointService->GetCount());
  }

  void OnPassThreshold() {
    _passButton->Owner().SetActive(true);
    _passButton->SetEnabled(true);
  }

  // The button is disabled once play has ended, and `OnPassThreshold` enables it again for the
  // next round.
  void Continue() {
    _service->GamePlayEnd();
    _passButton->SetEnabled(false);
  }

  void End() {
    _passButton->Owner().SetActive(false);
    _pulse.Cancel();
  }

  /// A state can be ended from outside at any time, and nothing of it may reach into the next.
  void Abandon() {
    End();
    StopAllRoutines();
    ftueSelect->SetActive(false);
  }

  IHairExtensionPathService* _service = nullptr;
  const HairExtensionPathConfig* _config = nullptr;
  IHairExtensionStrandSpawner* _strandSpawner = nullptr;
  IHairExtensionSpawnPointService* _spawnPointService = nullptr;
  IStagesService* _stagesService = nullptr;
  IHairService* _hairService = nullptr;
  Ref<SceneObject> _matchHolder;
  std::vector<Ref<SceneObject>> _spawnedButtons;
  Tween _pulse;
};

REGISTER_TYPE(HairExtensionPathWindow);

}  // namespace tresses
