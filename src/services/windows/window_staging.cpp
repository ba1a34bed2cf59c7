#include "platform/render/camera.hpp"
#include "services/windows/ui_service.hpp"

namespace tresses {

/// For a window that fills the screen: while it is open the main camera draws nothing, which leaves the
/// frame's budget to the window's own cameras. A flash hides the cut either way. Several may cover the scene
/// at once and close in any order: it shows again once the last has closed.
class WindowCoversScene final : public Component {
 public:
  void Construct(IUIService& uiService) {
    _uiService = &uiService;
    Window& window = ParentWindowOf(*this);
    window.Opened.Add(this, &WindowCoversScene::Cover);
    window.Closed.Add(this, &WindowCoversScene::Uncover);
  }

  REFLECT(WindowCoversScene)

 private:
  void Cover() {
    _uiService->ShowTransitionWindow();
    if (_cover.IsHeld()) return;
    if (Camera* main = Camera::Main()) _cover = Camera::Cover(*main);
  }

  void Uncover() {
    _uiService->ShowTransitionWindow();
    _cover.Release();
  }

  IUIService* _uiService = nullptr;
  Camera::Cover _cover;  ///< held while the window is open, and let go if it goes first
};

/// Switches its object off whenever the window around it opens, for other code to show it later.
class HideOnWindowOpened final : public Component {
 public:
  void Construct() {
    ParentWindowOf(*this).Opened.Add(this, [this] { Owner().SetActive(false); });
  }

  REFLECT(HideOnWindowOpened)
};

REGISTER_TYPE(WindowCoversScene);
REGISTER_TYPE(HideOnWindowOpened);

}  // namespace tresses
