#include "flow/player_control/player_control_service.hpp"
#include "platform/content/id.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/ui.hpp"
#include "services/windows/ui_service.hpp"

namespace tresses {

/// Makes the button of its object open a window of the canvas.
class WindowOpenButton final : public Component {
 public:
  Id<Window> windowId;

  void Construct(IUIService& uiService) {
    Owner().Require<Button>().OnClick.Add(this, [this, ui = &uiService] { ui->GetWindow(windowId).Open(); });
  }

  REFLECT(WindowOpenButton, windowId)
};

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
  /// Filled by `Reset`, or else when injected.
  Optional<Ref<Button>> _button;
  Optional<Ref<Window>> _window;
  EKey triggerKey = EKey::Escape;
  /// Leaves the key to any window that covers the button. Windows hear a key from the bottom up, so only the
  /// top one of a stack answers.
  bool onlyOnTop = false;

  void Construct(IPlayerControlService& playerControl) {
    if (!_button || !_window) Reset();
    playerControl.OnPhysicalButtonPressed.Add(this, &PhysicalButton::OnKey);
  }

  /// For authoring: takes the button beside it and the window around it.
  void Reset() {
    _button = Ref(Owner().Require<Button>());
    _window = Ref(ParentWindowOf(*this));
  }

  REFLECT(PhysicalButton, _button, _window, triggerKey, onlyOnTop, Reset)

 private:
  void OnKey(EKey key) {
    if (!_button->interactable || !_window->IsOpened() || key != triggerKey) return;
    if (!onlyOnTop || Ui::At(ScreenBoundsOf(Owner()).Center()) == &Owner()) _button->Click();
  }
};

REGISTER_TYPE(WindowOpenButton);
REGISTER_TYPE(WindowCloseButton);
REGISTER_TYPE(PhysicalButton);

}  // namespace tresses
