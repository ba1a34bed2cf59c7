#include "flow/fade/fade_in_service.hpp"
#include "services/windows/window.hpp"

namespace tresses {

/// Makes a window the curtain.
class FadeInWindow final : public Component {
 public:
  /// The curtain's own window, which fades away by itself once closed.
  Ref<Window> _windowCached;

  void Construct(IFadeInService& fadeInService) {
    _fadeInService = &fadeInService;
    _fadeInService->FadeIn.Add(this, &FadeInWindow::FadeInStart);
    _fadeInService->FadeOut.Add(this, &FadeInWindow::FadeOutStart);
  }

  REFLECT(FadeInWindow, _windowCached)

 private:
  void FadeInStart() { _windowCached->OpenInstantly(); }
  void FadeOutStart() { _windowCached->Close(); }

  IFadeInService* _fadeInService = nullptr;
};

REGISTER_TYPE(FadeInWindow);

}  // namespace tresses
