/*
 * Connects the settings window to its buttons and to the static event that a `SettingsOpenButton`
 * raises. A request first refreshes the choice of buttons and then opens the window, whose own
 * events raise `RequestInputBlock`. The SDK's consent type decides between the privacy settings
 * button and the two legal pages.
 */
#include "services/settings/settings_window.hpp"

#include "platform/host/application.hpp"
#include "platform/sdk/publisher_sdk.hpp"
#include "services/windows/window.hpp"

namespace tresses {

REGISTER_TYPE(SettingsOpenButton);
REGISTER_TYPE(SettingsWindow);

void SettingsOpenButton::OnCreated() {
  Owner().Require<Button>().OnClick.Add(this, [] { SettingsWindowRequested.Raise(); });
}

bool SettingsWindow::ShouldShowPrivacySettings() {
  const EConsentType consent = IPublisherSdk::Get().GetConsentType();
  // Any other consent type counts as no choice, which leads to the legal pages.
  return consent == EConsentType::NPA || consent == EConsentType::PA;
}

void SettingsWindow::Check(const Checker& check) const {
  CheckPageAddress(check, "privacyPolicyURL", privacyPolicyURL);
  CheckPageAddress(check, "termsOfUseURL", termsOfUseURL);
}

void SettingsWindow::OnCreated() {
  Window& window = ParentWindowOf(*this);
  // Tied to the window's events and not to `Open`, so the block also follows when other code opens
  // or closes the window.
  window.Opened.Add(this, [] { RequestInputBlock.Raise(true); });
  window.Closed.Add(this, [] { RequestInputBlock.Raise(false); });
  privacyPolicyButton->OnClick.Add(this, [this] { Application::OpenUrl(privacyPolicyURL); });
  termsOfUseButton->OnClick.Add(this, [this] { Application::OpenUrl(termsOfUseURL); });
  privacySettingsButton->OnClick.Add(this, [this] { IPublisherSdk::Get().ShowPrivacySettings(*this, {}); });
  SettingsOpenButton::SettingsWindowRequested.Add(this, &SettingsWindow::Open);
  RefreshButtons();
}

void SettingsWindow::Open() {
  // The consent may have changed since the last refresh, so the buttons are set before the window
  // appears.
  RefreshButtons();
  ParentWindowOf(*this).Open();
}

void SettingsWindow::RefreshButtons() const {
  const bool hasChosen = ShouldShowPrivacySettings();
  privacySettingsButton->Owner().SetActive(hasChosen);
  privacyPolicyButton->Owner().SetActive(!hasChosen);
  termsOfUseButton->Owner().SetActive(!hasChosen);
}

}  // namespace tresses
