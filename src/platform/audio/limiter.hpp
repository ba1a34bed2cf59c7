#pragma once

#include <array>

#include "platform/audio/vorbis_stream.hpp"

namespace tresses {

/// The unit of mixing: 2.9 ms.
using AudioBlock = std::array<AudioFrame, 128>;

/// Keeps a mix below full scale by turning it down just before a peak. A quieter mix passes unchanged.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  /// Takes the next block and gives back the one before it.
  AudioBlock Process(const AudioBlock& next);

 private:
  AudioBlock _held{};
  float _heldLimit = 1;  ///< the most gain that the held block can bear
  float _gain = 1;
};

}  // namespace tresses
