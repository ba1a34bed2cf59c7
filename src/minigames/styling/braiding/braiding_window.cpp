#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "minigames/styling/braiding/i_braiding_services.hpp"
#include "platform/animation/animator.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"
#include "services/translation/translation_service.hpp"

namespace tresses {

/// A swipe hint for each braid, and the button that ends the game early.
class HairBraidingWindow final : public Component {
 public:
  Ref<Button> _passButton;
  /// Its animator has a state for each `ftueId`.
  Ref<SceneObject> _ftue;
  Ref<Label> _ftueText;

  void Construct(IHairBraidingService& service, IHairBraidingToolMoveService& toolMoveService,
                 IGameplayStatesService& gameplayStatesService, IPlayerControlService& playerControlService,
                 ITranslationService& translationService) {
    _service = &service;
    _toolMoveService = &toolMoveService;
    _gameplayStatesService = &gameplayStatesService;
    _drag = &playerControlService.DragModule();
    _translationService = &translationService;
  }

  void Check(const Checker& check) const override {
    check.That(_ftue->Get<Animator>() != nullptr, "_ftue", "it needs an Animator");
  }

  REFLECT(HairBraidingWindow, _passButton, _ftue, _ftueText)

 private:
  /// Seconds; as long as the tool stays away.
  static constexpr float kHintDelay = 1;

  void OnCreated() override { _passButton->OnClick.Add(this, &HairBraidingWindow::Pass); }

  void OnEnabled() override {
    _ftueAnim = _ftue->Require<Animator>();
    _service->OnBegin.Add(this, &HairBraidingWindow::OnStart);
    _service->OnEnd.Add(this, &HairBraidingWindow::OnEnd);
    _drag->OnDrag.Add(this, &HairBraidingWindow::OnTap);
    _drag->OnDragEnded.Add(this, &HairBraidingWindow::EnableFtue);
  }

  void OnDisabled() override {
    _service->OnBegin.RemoveAll(this);
    _service->OnEnd.RemoveAll(this);
    _drag->OnDrag.RemoveAll(this);
    _drag->OnDragEnded.RemoveAll(this);
  }

  void OnStart() {
    _toolMoveService->OnSegmentStart.Add(this, &HairBraidingWindow::PlayFtue);
    _toolMoveService->OnSegmentEnd.Add(this, &HairBraidingWindow::OnSegmentEnd);
  }

  void OnEnd() {
    _toolMoveService->OnSegmentStart.RemoveAll(this);
    _toolMoveService->OnSegmentEnd.RemoveAll(this);
    StopFtue();
  }

  void Pass() {
    if (_service->PathView()) _gameplayStatesService->WinCurrentState();
  }

  void PlayFtue(int index) {
    // By the segment's index, which a callback holds without taking memory, as it would for a copy of the id.
    _gameplayStatesService->DelayInState(kHintDelay, [this, index] {
      if (const Ref<HairBraidingPathView> path = _service->PathView())
        ShowFtue(path->braidingSegments.at(index).ftueId);
    });
  }

  void ShowFtue(const std::string& ftueId) {
    // The English text is its own key, so a hint that the table lacks still reads well.
    const std::string key = "Swipe " + ftueId;
    _ftue->SetActive(true);
    _ftueText->text = _translationService->GetTranslatedString(key);
    _ftueAnim->Play(ftueId);
  }

  void StopFtue() { _ftue->SetActive(false); }
  void OnSegmentEnd() { _pressIsSpent = true; }
  void EnableFtue() { _pressIsSpent = false; }

  void OnTap() {
    if (!_pressIsSpent) StopFtue();
  }

  IHairBraidingService* _service = nullptr;
  IHairBraidingToolMoveService* _toolMoveService = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
  PlayerControlDragModule* _drag = nullptr;
  const ITranslationService* _translationService = nullptr;
  Ref<Animator> _ftueAnim;
  /// The press that finished a braid does not start the next, so it must not hide that one's hint.
  bool _pressIsSpent = false;
};

REGISTER_TYPE(HairBraidingWindow);

}  // namespace tresses
