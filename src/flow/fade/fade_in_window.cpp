#include "flow/fade/fade_in_service.hpp"
#include "services/windows/window.hpp"

namespace tresses {

/// Makes a window the curtain.
class FadeInWindow final : public Component {
 public:
  Ref<Window> window;

  void Construct(IFadeInService& fadeInService) {
    fadeInService.FadeIn.Add(this, &FadeInWindow::FadeInStart);
    fadeInService.FadeOut.Add(this, &FadeInWindow::FadeOutStart);
  }

  REFLECT(FadeInWindow, window)

 private:
  void FadeInStart() { window->OpenInstantly(); }
  void FadeOutStart() { window->Close(); }
};

REGISTER_TYPE(FadeInWindow);

}  // namespace tresses
