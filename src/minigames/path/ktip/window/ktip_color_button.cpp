/*
 * Connects one colour button to the game: pointer events on its trigger become the static press
 * and release events, which the spawner hears. A press also tells the window to highlight the
 * button and move its hints on. When the game ends, a live button reports a release and then stops
 * taking input.
 */
#include "minigames/path/ktip/window/ktip_color_button.hpp"

#include "minigames/path/ktip/window/ktip_window.hpp"
#include "services/audio/i_sfx_service.hpp"

namespace tresses {

REGISTER_TYPE(KTipHairColorButton);

void KTipHairColorButton::Construct(IKTipExtensionService& service, ISfxService& sfxService) {
  _service = &service;
  _sfxService = &sfxService;
  // For good, when the button is made, and heeded while it is live: subscribing each time it shows would
  // allocate in the frame that ends the game.
  _service->OnGameEnd.Add(this, [this] {
    if (IsLive()) DisableTrigger();
  });
}

void KTipHairColorButton::SetUp(Asset<StrandConfig> colorConfig, KTipExtensionWindow& ownWindow,
                                Color channel) {
  config = std::move(colorConfig);
  window = ownWindow;
  colorChannel = channel;
  // A button without a colour keeps the tint of its prefab.
  if (config) _image->color = config->uiColor;
  // Adds listeners without removing earlier ones, so SetUp is meant to run once per button.
  AddListener([this] { OnButtonPressed.Raise(*this); }, [] { OnButtonReleased.Raise(); });
}

void KTipHairColorButton::AddListener(std::function<void()> onDown, std::function<void()> onUp) {
  _eventTrigger->OnPointerDown.Add(this, [this, onDown = std::move(onDown)] {
    // The press goes out first, so the colour is already selected when the window reacts.
    onDown();
    window->ActivateTapFtue();
    window->ScaleSelected(*this);
    _sfxService->PlayUiTapPositive();
  });
  _eventTrigger->OnPointerUp.Add(this, std::move(onUp));
}

void KTipHairColorButton::DisableTrigger() {
  // A finger may still be down, and once disabled the trigger could no longer be counted on to
  // report its release, so the hold is ended here by hand.
  OnButtonReleased.Raise();
  _eventTrigger->SetEnabled(false);
}

void KTipHairColorButton::Reset() {
  transformCached = Owner();
  _eventTrigger = Owner().GetInChildren<PointerTrigger>();
  _image = _eventTrigger ? _eventTrigger->Owner().Get<CanvasImage>() : nullptr;
  std::vector<Ref<CanvasImage>> others = Owner().GetAllInChildren<CanvasImage>();
  // The trigger's own image may come first among the children and would otherwise be taken for the
  // outline.
  std::erase(others, _image);
  outline = others.empty() ? nullptr : others.front();
}

}  // namespace tresses
