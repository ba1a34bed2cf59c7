#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/core/math.hpp"

struct stb_vorbis;

namespace tresses {

/// Frames a second, of every sound and of the mix.
inline constexpr int kSampleRate = 44100;

/// One moment of sound: left and right, from -1 to 1.
using AudioFrame = Vec2;

/// Decodes an Ogg Vorbis file bit by bit, as it is played. Reading allocates nothing.
class VorbisStream {
 public:
  /// Throws unless `file` is mono or stereo Vorbis at `kSampleRate`.
  explicit VorbisStream(std::shared_ptr<const std::string> file);

  /// Fills `frames` and returns how many there were, which is fewer only at the end.
  size_t Read(std::span<AudioFrame> frames);
  void Rewind();

 private:
  std::shared_ptr<const std::string> _file;
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
  bool _mono = false;
};

}  // namespace tresses
