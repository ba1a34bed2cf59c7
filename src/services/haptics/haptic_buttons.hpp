#pragma once

#include "services/windows/sprite_toggle.hpp"

namespace tresses {

class ToggleHapticsButton final : public SpriteToggle {
 public:
  static inline Event<bool> HapticsToggled;

  /// Ahead of the button's own pulse, so that it is felt when haptics come on and not when they go off.
  void Construct() { OnClick().Add(this, &ToggleHapticsButton::Toggle); }

  REFLECT_DERIVED(ToggleHapticsButton, SpriteToggle)

 private:
  void OnCreated() override;
  void Toggle();

  bool _currentlyActive = true;
};

/// Makes the button of its object pulse.
class HapticFeedbackButton final : public Component {
 public:
  static inline Event<> RequestHapticFeedback;

  REFLECT(HapticFeedbackButton)

 private:
  void OnCreated() override;
};

}  // namespace tresses
