#include "platform/host/application.hpp"
#include "platform/sdk/publisher_sdk.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/publisher/legal_pages.hpp"
#include "services/windows/window.hpp"

namespace tresses {

/// A panel that offers either the SDK's privacy settings or the two legal pages, whichever the SDK asks for.
class PrivacySettingsManager final : public Component {
 public:
  Ref<Button> btnTermsOfUse, btnPrivacyPolicy, btnPrivacySettings;
  std::string termsOfUseURL = kDefaultTermsOfUseUrl;
  std::string privacyPolicyURL = kDefaultPrivacyPolicyUrl;

  /// Sets the buttons up as soon as the SDK's core is there.
  void Show() {
    Log::Info("PrivacySettingsManager::OnEnable::ENTER");
    StartRoutine(ToggleButtonsWhenInitialized());
  }

  /// It does not stop a `Show` that is still waiting.
  void Hide() {
    Log::Info("PrivacySettingsManager::OnDisable::ENTER");
    RemoveClickHandlers();
  }

  void ToggleButtons() {
    Log::Info("PrivacySettingsManager::ToggleButtons::ENTER");
    const bool offersSettings = IPublisherSdk::Get().ShouldOfferPrivacySettings();
    Log::Info("{}", offersSettings ? "PrivacySettingsManager::ToggleButtons:: Show Privacy Settings"
                                   : "PrivacySettingsManager::ToggleButtons:: Show Terms of use");
    btnPrivacySettings->Owner().SetActive(offersSettings);
    btnTermsOfUse->Owner().SetActive(!offersSettings);
    btnPrivacyPolicy->Owner().SetActive(!offersSettings);

    // Showings that waited for the core end together, and one tap must still open one page.
    RemoveClickHandlers();
    btnPrivacyPolicy->OnClick.Add(this, [this] { OpenBrowser(privacyPolicyURL); });
    btnTermsOfUse->OnClick.Add(this, [this] { OpenBrowser(termsOfUseURL); });
    btnPrivacySettings->OnClick.Add(this, &PrivacySettingsManager::OnPrivacySettingsButtonClick);
  }

  void OnPrivacySettingsButtonClick() { IPublisherSdk::Get().ShowPrivacySettings(*this, {}); }
  static void OpenBrowser(const std::string& url) { Application::OpenUrl(url); }

  void Check(const Checker& check) const override {
    CheckPageAddress(check, "termsOfUseURL", termsOfUseURL);
    CheckPageAddress(check, "privacyPolicyURL", privacyPolicyURL);
  }

  REFLECT(PrivacySettingsManager, btnTermsOfUse, btnPrivacyPolicy, btnPrivacySettings, termsOfUseURL,
          privacyPolicyURL, Show, Hide, ToggleButtons, OnPrivacySettingsButtonClick)

 private:
  Routine ToggleButtonsWhenInitialized() {
    while (!IPublisherSdk::Get().IsCoreInitialized()) {
      Log::Info("PrivacySettingsManager::ReportToVemoCoroutine::Waiting For Vemo Init");
      co_await NextFrame{};
    }
    ToggleButtons();
  }

  /// The buttons keep their tap sounds and pulses.
  void RemoveClickHandlers() {
    for (const auto& button : {btnTermsOfUse, btnPrivacyPolicy, btnPrivacySettings}) {
      button->OnClick.RemoveAll(this);
    }
  }
};

/// Shows and hides the privacy panel of its object with the window around it.
class PrivacyPanelInWindow final : public Component {
 public:
  REFLECT(PrivacyPanelInWindow)

 private:
  void OnCreated() override {
    auto& panel = Owner().Require<PrivacySettingsManager>();
    Window& window = ParentWindowOf(*this);
    window.Opened.Add(&panel, &PrivacySettingsManager::Show);
    window.Closed.Add(&panel, &PrivacySettingsManager::Hide);
  }
};

REGISTER_TYPE(PrivacySettingsManager);
REGISTER_TYPE(PrivacyPanelInWindow);

}  // namespace tresses
