#pragma once

#include "platform/audio/mixer.hpp"
#include "platform/host/device.hpp"

namespace tresses {

/// A phone, as far as its browser shows it.
class WebDevice final : public IDevice {
 public:
  /// The page sets these between frames.
  glm::ivec2 screenSize{1};
  Vec4 safeInsets{0};
  /// The page pulls from it, on the game's own thread.
  Mixer mixer;

  glm::ivec2 ScreenSize() const override { return screenSize; }
  Vec4 SafeInsets() const override { return safeInsets; }
  void SetTyping(bool typing) override;
  ESystemLanguage Language() const override;
  void OpenUrl(const std::string& url) override;
  bool HasHaptics() const override;
  void PlayHaptic(EHapticType type) override;
  Mixer* SoundMixer() override { return &mixer; }
};

}  // namespace tresses
