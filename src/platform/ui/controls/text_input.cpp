/*
 * Edits a label's text from the frame's keystrokes while editing is on, and tells the device when
 * typing begins and ends. Each change goes through `SetValue`, which stays silent when the text is
 * the same.
 */
#include "platform/ui/controls/text_input.hpp"

#include "platform/host/application.hpp"
#include "platform/host/input.hpp"

namespace tresses {

REGISTER_TYPE(TextInput);

void TextInput::SetValue(std::string_view value) {
  if (value == Value()) return;
  SetValueWithoutNotice(value);
  OnValueChanged.Raise(Value());
}

void TextInput::SetEditing(bool editing) {
  if (editing == std::exchange(_editing, editing)) return;
  _lastTyped = Time::RealNow();
  if (label) label->showsCaret = editing;
  Application::Get().Device().SetTyping(editing);
}

void TextInput::OnFrame() {
  if (!_editing) return;
  // Before the tests for the end, so text typed in the same frame as Return still counts.
  TakeKeystrokes();
  // Visible for the first half of each second since the last keystroke, so it stays on during
  // steady typing.
  label->showsCaret = std::fmod(Time::RealNow() - _lastTyped, 1.0) < 0.5;
  const bool pressedElsewhere = Input::PointerPressed() && !IsHeld();
  if (pressedElsewhere || Input::KeyPressed(EKey::Return) || Input::KeyPressed(EKey::Escape) || !IsUsable())
    SetEditing(false);
}

void TextInput::TakeKeystrokes() {
  const bool erases = Input::KeyPressed(EKey::Backspace);
  if (Input::TypedText().empty() && !erases) return;
  _lastTyped = Time::RealNow();
  std::string value = Value() + Input::TypedText();
  if (erases) RemoveLastCharacter(value);
  SetValue(value);
}

}  // namespace tresses
