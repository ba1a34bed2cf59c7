#pragma once

#include "platform/ui/controls/button.hpp"
#include "services/publisher/legal_pages.hpp"

namespace tresses {

/// Makes the button of its object ask for the settings, from any window.
class SettingsOpenButton final : public Component {
 public:
  static inline Event<> SettingsWindowRequested;

  REFLECT(SettingsOpenButton)

 private:
  void OnCreated() override;
};

/// Opens the window of its object on request, with the buttons that suit the player's consent.
class SettingsWindow final : public Component {
 public:
  /// True when the window opens, and false when it closes.
  static inline Event<bool> RequestInputBlock;

  Ref<Button> privacyPolicyButton, termsOfUseButton, privacySettingsButton;
  std::string privacyPolicyURL = kDefaultPrivacyPolicyUrl;
  std::string termsOfUseURL = kDefaultTermsOfUseUrl;

  /// Whether the player has made a choice that the SDK's screen can change.
  static bool ShouldShowPrivacySettings();

  void Check(const Checker& check) const override;

  REFLECT(SettingsWindow, privacyPolicyButton, termsOfUseButton, privacySettingsButton, privacyPolicyURL,
          termsOfUseURL)

 private:
  void OnCreated() override;
  void Open();
  void RefreshButtons() const;
};

}  // namespace tresses
