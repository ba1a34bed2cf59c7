#include "flow/player_control/player_control_service.hpp"
#include "platform/host/application.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/windows/window.hpp"

namespace tresses {

/// Makes the button of its object quit the game.
class QuitGameButton final : public ButtonPart {
 public:
  REFLECT_DERIVED(QuitGameButton, ButtonPart)

 private:
  void OnCreated() override { OwnButton().OnClick.Add(this, &Application::Quit); }
};

/// Lets the back key open and close the window of its object.
class QuitGameWindow final : public WindowPart {
 public:
  /// While one of these is open the key is theirs.
  std::vector<Ref<Window>> blockingPopUps;

  void Construct(IPlayerControlService& playerControl) {
    playerControl.OnPhysicalButtonPressed.Add(this, &QuitGameWindow::OnKey);
  }

  REFLECT_DERIVED(QuitGameWindow, WindowPart, blockingPopUps)

 private:
  void OnCreated() override {
    for (const Ref<Window>& popUp : blockingPopUps) {
      popUp->Closed.Add(this, [this] { _popUpClosedInFrame = Time::Frame(); });
    }
  }

  void OnKey(EKey key) {
    const auto isOpen = [](const Ref<Window>& popUp) { return popUp && popUp->IsOpened(); };
    if (key != EKey::Escape || std::any_of(blockingPopUps.begin(), blockingPopUps.end(), isOpen)) return;
    if (_popUpClosedInFrame == Time::Frame()) return;
    Window& window = OwnWindow();
    if (window.IsOpened()) {
      window.Close();
    } else {
      window.Open();
    }
  }

  /// A pop-up that heard the key before this window did has used it up.
  int64_t _popUpClosedInFrame = -1;
};

REGISTER_TYPE(QuitGameButton);
REGISTER_TYPE(QuitGameWindow);

}  // namespace tresses
