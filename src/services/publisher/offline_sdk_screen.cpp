#include "platform/sdk/offline_sdk.hpp"
#include "services/windows/window.hpp"

namespace tresses {

/// Makes the window of its object the placeholder for one of the offline SDK's screens. Closing the window
/// dismisses that screen. With an SDK that draws its own, it stays closed.
class OfflineSdkScreen final : public Component {
 public:
  ESdkScreen screen = ESdkScreen::Banner;

  REFLECT(OfflineSdkScreen, screen)

 private:
  void OnCreated() override {
    _sdk = dynamic_cast<OfflineSdk*>(&IPublisherSdk::Get());
    if (!_sdk) return SetEnabled(false);
    _window = ParentWindowOf(*this);
    _window->Closed.Add(this, [this] { _sdk->Dismiss(screen); });
  }

  void OnLateFrame() override { _sdk->IsShowing(screen) ? _window->Open() : _window->Close(); }

  OfflineSdk* _sdk = nullptr;
  Ref<Window> _window;
};

REGISTER_TYPE(OfflineSdkScreen);

}  // namespace tresses
