#pragma once

#include "platform/ui/controls/control.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

/// One line that the player edits at its end. A click begins the editing; Return, Escape or a press
/// elsewhere ends it.
class TextInput final : public Control {
 public:
  /// Raised on every keystroke that changes the text.
  Event<const std::string&> OnValueChanged;

  /// Holds the text.
  Ref<Label> label;

  const std::string& Value() const { return label->text; }
  void SetValue(std::string_view value);
  void SetValueWithoutNotice(std::string_view value) { label->SetText(value); }

  bool IsEditing() const { return _editing; }
  void Click() override { SetEditing(true); }

  REFLECT_DERIVED(TextInput, Control, label)

 private:
  void OnFrame() override;
  void OnDisabled() override { SetEditing(false); }

  void SetEditing(bool editing);
  void TakeKeystrokes();

  bool _editing = false;
  double _lastTyped = 0;  ///< real time
};

}  // namespace tresses
