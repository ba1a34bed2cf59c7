#include "platform/audio/limiter.hpp"

namespace tresses {
namespace {

/// Gain won back in a block: from a half to full takes 0.2 s, slow enough not to distort the bass.
constexpr float kRecovery = 0.007f;

float GainLimit(const AudioBlock& block) {
  float peak = Limiter::kCeiling;
  for (const AudioFrame frame : block) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
  return Limiter::kCeiling / peak;
}

}  // namespace

AudioBlock Limiter::Process(const AudioBlock& next) {
  // The gain slides between two values that both suit the held block, so it suits all the way.
  const float nextLimit = GainLimit(next);
  const float endGain = std::min({_heldLimit, nextLimit, _gain + kRecovery});
  AudioBlock out;
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = _held[i] * LerpUnclamped(_gain, endGain, static_cast<float>(i) / out.size());
  _held = next;
  _heldLimit = nextLimit;
  _gain = endGain;
  return out;
}

}  // namespace tresses
