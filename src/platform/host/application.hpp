#pragma once

#include <string>
#include <string_view>

#include "platform/core/ambient.hpp"
#include "platform/host/device.hpp"

namespace tresses {

/// The running program and the machine under it.
class Application : public Ambient<Application> {
 public:
  explicit Application(IDevice& device) : _device(device) {}

  static std::string_view Version();
  static ESystemLanguage Language() { return Get()._device.Language(); }
  static bool IsWebAddress(std::string_view url);
  /// Opens a page in the browser. Anything but an http or https address is refused with an error.
  static void OpenUrl(const std::string& url);

  /// The host stops after this frame.
  static void Quit() { Get()._quitting = true; }
  static bool IsQuitting() { return Get()._quitting; }

  /// The host draws no more frames a second than this.
  static int TargetFrameRate() { return Get()._targetFrameRate; }
  static void SetTargetFrameRate(int framesPerSecond) {
    Get()._targetFrameRate = std::max(framesPerSecond, 1);
  }

  /// There is only ever one pointer. With multi-touch a second finger takes it over; without, it is ignored.
  static bool IsMultiTouchEnabled() { return Get()._multiTouch; }
  static void SetMultiTouchEnabled(bool enabled) { Get()._multiTouch = enabled; }

  IDevice& Device() const { return _device; }

 private:
  IDevice& _device;
  int _targetFrameRate = 60;
  bool _multiTouch = true;
  bool _quitting = false;
};

/// Sizes are in pixels.
struct Screen {
  static Vec2 Size() { return Application::Get().Device().ScreenSize(); }
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  /// Left, bottom, right, top.
  static Vec4 SafeInsets() { return Application::Get().Device().SafeInsets(); }
};

struct Haptics {
  static bool IsSupported() { return Application::Get().Device().HasHaptics(); }
  static void Play(EHapticType type) {
    if (type != EHapticType::None && IsSupported()) Application::Get().Device().PlayHaptic(type);
  }
};

}  // namespace tresses
