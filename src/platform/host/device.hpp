#pragma once

#include <string>

#include "platform/content/reflect.hpp"
#include "platform/core/math.hpp"

namespace tresses {

class Mixer;

REFLECTED_ENUM(ESystemLanguage, Unknown, English, French, German, Spanish)

REFLECTED_ENUM(EHapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
               None)

/// What a host tells the engine about the machine, and does for it.
class IDevice {
 public:
  virtual ~IDevice() = default;

  /// In pixels.
  virtual glm::ivec2 ScreenSize() const = 0;
  /// How far notches and system bars reach into the screen, in pixels: left, bottom, right, top.
  virtual Vec4 SafeInsets() const { return Vec4(0); }
  /// Whether text is being typed, for a machine that has to show a keyboard for that.
  virtual void SetTyping(bool /*typing*/) {}
  virtual ESystemLanguage Language() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual bool HasHaptics() const = 0;
  virtual void PlayHaptic(EHapticType type) = 0;
  /// What the loudspeakers play; null when there are none.
  virtual Mixer* SoundMixer() = 0;
};

}  // namespace tresses
