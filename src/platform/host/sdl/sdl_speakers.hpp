#pragma once

#include <cstdint>

#include "platform/audio/mixer.hpp"

namespace tresses {

/// The machine's sound device, which pulls from a mixer on a thread of SDL's.
class SdlSpeakers {
 public:
  SdlSpeakers();
  /// Fades the sound out first.
  ~SdlSpeakers();

  /// Null when there is no device.
  Mixer* GetMixer() { return _device != 0 ? &_mixer : nullptr; }

 private:
  Mixer _mixer;
  uint32_t _device = 0;
};

}  // namespace tresses
