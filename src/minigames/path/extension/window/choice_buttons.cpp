/*
 * Fills the choice cards with name and picture and turns their clicks into static events that
 * carry the card's content. For a hairstyle card, the listener judges the click and calls back
 * `ShowSuccess` or `ShowFail`, which play the feedback. `SetUp` has to run first, since a card
 * without content ignores clicks.
 */
#include "minigames/path/extension/window/choice_buttons.hpp"

#include "core/timer/timer.hpp"
#include "services/audio/i_sfx_service.hpp"

namespace tresses {

namespace {

constexpr float kCorrectSeconds = 1;

}  // namespace

REGISTER_TYPE(HairExtensionLenghtButton);
REGISTER_TYPE(HairStyleSelectButton);

void HairExtensionChoiceButton::Show(std::string_view name, const Asset<Texture>& picture) {
  _text->SetText(name);
  _image->picture = picture;
}

void HairExtensionChoiceButton::Reset() {
  _image = Owner().GetInChildren<CanvasImage>();
  _button = Owner().GetInChildren<Button>();
  _text = Owner().GetInChildren<Label>();
}

void HairStyleSelectButton::OnCreated() {
  AddListener([this] {
    if (hairBaseConfig) OnButtonPressed.Raise(*this, isDisabled);
  });
}

void HairStyleSelectButton::SetUp(const Asset<HairBaseConfig>& style,
                                  std::function<void()> onCorrectPressed) {
  hairBaseConfig = style;
  _onCorrectPressed = std::move(onCorrectPressed);
  Show(hairBaseConfig->uiName, hairBaseConfig->uiSprite);
  disabledOverlay->SetActive(false);
  isDisabled = false;
  _button->interactable = true;
}

// The callback given to `SetUp` runs only after `kCorrectSeconds`, while the "Correct" animation
// is already under way.
void HairStyleSelectButton::ShowSuccess() {
  _sfxService->PlayUiTapPositive();
  _button->SetEnabled(false);
  Timer::Delay(kCorrectSeconds, *this, [this] { _onCorrectPressed(); });
  anim->Play("Correct");
}

// `isDisabled` goes out with later `OnButtonPressed` events, so a listener can tell a repeated
// miss from a first one. `SetUp` clears it along with the overlay.
void HairStyleSelectButton::ShowFail() {
  disabledOverlay->SetActive(true);
  isDisabled = true;
  _button->interactable = false;
  _sfxService->PlayUiTapNegative();
  anim->Play("Wrong");
}

void HairStyleSelectButton::Reset() {
  HairExtensionChoiceButton::Reset();
  transformCached = Owner();
}

void HairExtensionLenghtButton::OnCreated() {
  AddListener([this] {
    if (_strandConfig.strandConfig) OnButtonPressed.Raise(_strandConfig);
  });
}

void HairExtensionLenghtButton::SetUp(const HairExtensionLength& length) {
  _strandConfig = length;
  Show(length.strandConfig->uiName, length.strandConfig->uiSprite);
}

}  // namespace tresses
