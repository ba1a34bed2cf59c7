#include "flow/player_control/player_control_service.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/windows/window.hpp"

namespace tresses {

/// Makes the button of its object close the window around it.
class WindowCloseButton final : public Component {
 public:
  REFLECT(WindowCloseButton)

 private:
  void OnCreated() override {
    _window = Owner().GetInParents<Window>();
    Owner().Require<Button>().OnClick.Add(this, [this] {
      if (_window) _window->Close();
    });
  }

  Ref<Window> _window;
};

/// Lets a hardware key click the button of its object while the window around it is open.
class PhysicalButton final : public Component {
 public:
  EKey triggerKey = EKey::Escape;

  void Construct(IPlayerControlService& playerControl) {
    _button = Owner().Require<Button>();
    _window = ParentWindowOf(*this);
    playerControl.OnPhysicalButtonPressed.Add(this, &PhysicalButton::OnKey);
  }

  REFLECT(PhysicalButton, triggerKey)

 private:
  void OnKey(EKey key) {
    if (_button->interactable && _window->IsOpened() && key == triggerKey) _button->Click();
  }

  Ref<Button> _button;
  Ref<Window> _window;
};

REGISTER_TYPE(WindowCloseButton);
REGISTER_TYPE(PhysicalButton);

}  // namespace tresses
