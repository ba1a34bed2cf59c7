#pragma once

#include <string>

#include "platform/host/device.hpp"

namespace tresses {

/// A machine that is whatever its fields say, and only notes what it is asked to do.
struct HeadlessDevice : IDevice {
  glm::ivec2 screenSize{540, 960};
  Vec4 safeInsets{0};
  ESystemLanguage language = ESystemLanguage::English;
  bool hasHaptics = true;
  Mixer* mixer = nullptr;  ///< its owner pulls the sound from it

  std::string lastUrl;
  EHapticType lastHaptic = EHapticType::None;
  int hapticCount = 0;

  glm::ivec2 ScreenSize() const override { return screenSize; }
  Vec4 SafeInsets() const override { return safeInsets; }
  ESystemLanguage Language() const override { return language; }
  void OpenUrl(const std::string& url) override { lastUrl = url; }
  bool HasHaptics() const override { return hasHaptics; }
  void PlayHaptic(EHapticType type) override {
    lastHaptic = type;
    ++hapticCount;
  }
  Mixer* SoundMixer() override { return mixer; }
};

}  // namespace tresses
