#pragma once

#include <string_view>

#include "platform/content/asset.hpp"
#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

class AudioClip;

/// Sound effects. Delays are game time; an unknown id fails. All play at their own pitch, whatever is asked.
class ISfxService : public Service {
 public:
  Event<> OnSfxEnabledChanged;

  virtual bool IsSfxEnabled() const = 0;
  virtual void PlaySfx(std::string_view id, float delay = 0, float pitch = 1) = 0;
  virtual void PlaySfx(const Asset<AudioClip>& clip, float delay = 0, float pitch = 1) = 0;
  /// Loops a sound, in place of any other that loops.
  virtual void PlayContinuousSfx(std::string_view id) = 0;
  /// Does nothing unless that sound is the one looping.
  virtual void StopContinuousSfx(std::string_view id) = 0;
  virtual void PlayLevelFinished(bool success, float delay) = 0;
  virtual void ToggleSfxEnabled() = 0;

  virtual void PlayUiTapPositive() = 0;
  virtual void PlayUiTapNegative() = 0;
  virtual void PlayUiTapPurchase() = 0;
  virtual void PlayCustomerRequestMatched() = 0;
};

}  // namespace tresses
