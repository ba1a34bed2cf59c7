/*
 * Answers the engine's questions about the device by forwarding them to the page's own object.
 * Functions and properties are looked up there by name at run time, so a name changed on one side
 * only goes unnoticed until the call.
 */
#include "platform/host/web/web_device.hpp"

#include "platform/host/languages.hpp"
#include "platform/host/web/page.hpp"

namespace tresses {
namespace {

/// A browser can only switch the motor on and off, so length stands in for strength.
struct Vibration {
  int pulses = 0;
  int milliseconds = 0;
};

// Returns pulses first, then milliseconds: `Failure` gives 3 and 40. `None` leaves the switch and
// yields 0 and 0, which `PlayHaptic` still passes to the page.
Vibration VibrationOf(EHapticType type) {
  switch (type) {
    case EHapticType::Selection: return {1, 8};
    case EHapticType::Success: return {2, 20};
    case EHapticType::Warning: return {2, 35};
    case EHapticType::Failure: return {3, 40};
    case EHapticType::LightImpact: return {1, 12};
    case EHapticType::MediumImpact: return {1, 24};
    case EHapticType::HeavyImpact: return {1, 45};
    case EHapticType::None: break;
  }
  return {};
}

}  // namespace

void WebDevice::SetTyping(bool typing) { Page().call<void>("setTyping", typing); }

ESystemLanguage WebDevice::Language() const { return LanguageOfCode(Page()["language"].as<std::string>()); }

void WebDevice::OpenUrl(const std::string& url) { Page().call<void>("openUrl", url); }

bool WebDevice::HasHaptics() const { return Page()["canVibrate"].as<bool>(); }

void WebDevice::PlayHaptic(EHapticType type) {
  const Vibration vibration = VibrationOf(type);
  Page().call<void>("vibrate", vibration.pulses, vibration.milliseconds);
}

}  // namespace tresses
