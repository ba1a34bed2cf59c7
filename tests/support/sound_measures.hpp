#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/content/config.hpp"

namespace tresses {

using Recording = std::vector<AudioFrame>;

/// The whole sound at `path`.
inline Recording Decode(std::string_view path) {
  const Asset<AudioClip> clip = LoadAsset<AudioClip>(path);
  Recording frames(static_cast<size_t>((clip->Seconds() + 1) * kSampleRate));
  frames.resize(clip->Open().Read(frames));
  return frames;
}

inline float Loudest(AudioFrame frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

inline float Peak(std::span<const AudioFrame> frames) {
  float peak = 0;
  for (const AudioFrame frame : frames) peak = std::max(peak, Loudest(frame));
  return peak;
}

/// The greatest difference between `heard` and as much of `expected`, played at `volume`.
inline float Difference(std::span<const AudioFrame> heard, std::span<const AudioFrame> expected,
                        float volume = 1) {
  if (expected.size() < heard.size()) Fail("more was heard than expected");
  float greatest = 0;
  for (size_t i = 0; i < heard.size(); ++i)
    greatest = std::max(greatest, Loudest(heard[i] - expected[i] * volume));
  return greatest;
}

/// The greatest jump from one frame to the next, which is what a click is.
inline float Steepest(std::span<const AudioFrame> frames) { return Difference(frames.subspan(1), frames); }

}  // namespace tresses
