/*
 * Shows the narrator's current line and types it out character by character. The narration service
 * says when a line is due; ShowLine resets the typing, OnFrame advances it, and InviteTap reports
 * the full line back, without which the service accepts no press. `_textShown` stops OnFrame's
 * work between lines and while the window is closed.
 */
#include "idle/interlude/i_idle_service.hpp"
#include "idle/narration/i_idle_narration_service.hpp"
#include "idle/narration/idle_narration_config.hpp"
#include "platform/core/time.hpp"
#include "platform/host/input.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/label.hpp"
#include "services/translation/translation_service.hpp"
#include "services/windows/window.hpp"

namespace tresses {
namespace {

constexpr float kBounceScale = 1.05f;

/// Types the narrator's lines out in the window of its object.
class IdleDialogueWindowView final : public Component {
 public:
  Ref<CanvasImage> _actorImage;
  Ref<Label> _actorNameLabel;
  Ref<Label> _textField;
  Ref<SceneObject> _tapToContinueLabel;

  void Construct(IdleNarrationConfig& config, IIdleNarrationService& narrationService,
                 IIdleService& idleService, ITranslationService& translationService) {
    _config = &config;
    _narrationService = &narrationService;
    _translationService = &translationService;
    narrationService.OnDialogueStarted.Add(this, &IdleDialogueWindowView::Open);
    narrationService.OnDialogueProgressed.Add(this, &IdleDialogueWindowView::ShowLine);
    narrationService.OnDialogueEnded.Add(this, &IdleDialogueWindowView::Close);
    // Leaving in the middle of a dialogue raises no OnDialogueEnded, so the window needs this
    // event too.
    idleService.OnIdleEnded.Add(this, &IdleDialogueWindowView::Close);
  }

  REFLECT(IdleDialogueWindowView, _actorImage, _actorNameLabel, _textField, _tapToContinueLabel)

 private:
  void Open() {
    ShowLine();
    ParentWindowOf(*this).Open();
  }

  void Close() {
    _textShown = true;
    ParentWindowOf(*this).Close();
  }

  void ShowLine() {
    const IdleDialogueConfig& dialogue = *_narrationService->CurrentDialogue();
    const int step = _narrationService->DialogueStep();
    _actorImage->picture = dialogue.actorSprites[step];
    _actorNameLabel->SetText(_translationService->GetTranslatedString(dialogue.actorName));
    _textField->SetText(_translationService->GetTranslatedString(dialogue.lines[step].line));
    // The last line's invitation may still be waiting or pulsing and would otherwise show up
    // during the new line.
    Tweens::CancelAll(*_tapToContinueLabel);
    _tapToContinueLabel->SetLocalScale(kZero);
    BounceActor();
    _isSkipping = false;
    _textShown = false;
    _displayedCharacters = 0;
    _textField->visibleCharacters = 0;
  }

  /// Always from her own size: a bounce that began during the last one would leave her larger.
  void BounceActor() {
    SceneObject& actor = _actorImage->Owner();
    Tweens::CancelAll(actor);
    actor.SetLocalScale(kOne);
    TweenScale(actor, kBounceScale, 0.25f).Ease(EEase::OutQuad).Loop(ELoop::Yoyo, 2);
  }

  void OnFrame() override {
    if (_textShown) return;
    // Nothing is visible yet in a line's first frame, so a press in that frame does not skip it.
    // Once set, the flag holds until the next line.
    _isSkipping |= _textField->visibleCharacters > 0 && Input::PointerPressed();
    _displayedCharacters +=
        Time::Delta() * (_isSkipping ? _config->displaySpeedSkip : _config->displaySpeedNormal);
    // Rounding up shows a character early: 0.5 gives 1. A line of 40 is complete at 40, not at
    // 39.2, though all of it is visible by then. An empty line is complete in its first frame.
    _textField->visibleCharacters = static_cast<int>(std::ceil(_displayedCharacters));
    if (_displayedCharacters >= static_cast<float>(_textField->CharacterCount())) InviteTap();
  }

  void InviteTap() {
    _textShown = true;
    _narrationService->AllowDialogueContinue();
    // The label grows from 2 to 2.5 seconds and the pulse starts at 2.5, so the two do not fight
    // over the scale. Presses already count before the label appears.
    TweenScale(*_tapToContinueLabel, 1, 0.5f).Delay(2).Ease(EEase::OutCirc);
    TweenScale(*_tapToContinueLabel, kBounceScale, 0.3f).Delay(2.5f).Ease(EEase::InOutQuad).Loop(ELoop::Yoyo);
  }

  const IdleNarrationConfig* _config = nullptr;
  IIdleNarrationService* _narrationService = nullptr;
  ITranslationService* _translationService = nullptr;
  float _displayedCharacters = 0;
  bool _isSkipping = false;
  bool _textShown = true;  ///< also while there is no line
};

REGISTER_TYPE(IdleDialogueWindowView);

}  // namespace
}  // namespace tresses
