#pragma once

#include "platform/host/device.hpp"
#include "platform/host/sdl/sdl_speakers.hpp"
#include "platform/host/sdl/sdl_window.hpp"

namespace tresses {

/// A desktop computer: a window, perhaps loudspeakers, and nothing that vibrates.
class SdlDevice final : public IDevice {
 public:
  SdlWindow window;

  /// Throws when there is no display or no OpenGL ES 3.
  explicit SdlDevice(const WindowOptions& options);

  /// Takes note of the window's size, which thus stays the same throughout a frame.
  void Measure() { _screenSize = glm::max(window.PixelSize(), 1); }

  glm::ivec2 ScreenSize() const override { return _screenSize; }
  void SetTyping(bool typing) override;
  ESystemLanguage Language() const override;
  void OpenUrl(const std::string& url) override;
  bool HasHaptics() const override { return false; }
  void PlayHaptic(EHapticType) override {}
  Mixer* SoundMixer() override { return _speakers.GetMixer(); }

 private:
  SdlSpeakers _speakers;
  glm::ivec2 _screenSize{1};
};

}  // namespace tresses
