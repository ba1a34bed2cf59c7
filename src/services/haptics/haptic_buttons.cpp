/*
 * Turns button clicks into two static events, one carrying the new on/off setting and one asking
 * for a pulse, so the buttons need no reference to the haptic service that listens.
 */
#include "services/haptics/haptic_buttons.hpp"

#include "platform/host/application.hpp"
#include "platform/store/store.hpp"
#include "services/haptics/haptic_feedback_installer.hpp"

namespace tresses {

REGISTER_TYPE(ToggleHapticsButton);
REGISTER_TYPE(HapticFeedbackButton);

void ToggleHapticsButton::OnCreated() {
  _currentlyActive = Store::GetInt(HapticsPrefsStrings::HAPTICS_ENABLED, Haptics::IsSupported()) == 1;
  ShowState(_currentlyActive);
}

void ToggleHapticsButton::Toggle() {
  _currentlyActive = !_currentlyActive;
  ShowState(_currentlyActive);
  // Stored before the event goes out, so a listener that reads the setting finds the new value.
  Store::SetInt(HapticsPrefsStrings::HAPTICS_ENABLED, _currentlyActive);
  HapticsToggled.Raise(_currentlyActive);
}

void HapticFeedbackButton::OnCreated() {
  if (auto* button = Owner().Get<Button>()) button->OnClick.Add(this, [] { RequestHapticFeedback.Raise(); });
}

}  // namespace tresses
