#include "platform/audio/mixer.hpp"

namespace tresses {
namespace {

/// The most that a gain changes in a block: full scale takes 23 ms. Only a voice's first block is quicker,
/// to keep the attack of the sound.
constexpr float kRamp = 0.125f;

/// Returns false at the end of a sound that does not loop. A loop runs straight from its last frame into its
/// first.
bool Fill(AudioBlock& block, VorbisStream& stream, bool loop) {
  for (std::span<AudioFrame> rest = std::span(block).subspan(stream.Read(block)); !rest.empty();) {
    if (!loop) return false;
    stream.Rewind();
    const size_t count = stream.Read(rest);
    if (count == 0) return false;
    rest = rest.subspan(count);
  }
  return true;
}

}  // namespace

void Mixer::Prepare(Channel channel, const AudioClip& clip, float volume, bool loop) {
  _prepared.push_back({channel, clip.Open(), loop, volume});
}

void Mixer::StartPrepared() {
  if (_prepared.empty()) return;
  const std::lock_guard lock(_mutex);
  for (Voice& voice : _prepared) {
    MakeRoom();
    _voices.push_back(std::move(voice));
  }
  _prepared.clear();
}

void Mixer::MakeRoom() {
  std::erase_if(_voices,
                [](const Voice& voice) { return voice.ended || (voice.stopping && voice.gain == 0); });
  auto playing =
      std::count_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return !voice.stopping; });
  for (Voice& voice : _voices) {
    if (playing < kMostVoices) return;
    if (voice.stopping || !voice.channel.oneShots) continue;
    voice.stopping = true;
    --playing;
  }
}

void Mixer::SetVolume(Channel channel, float volume) {
  const std::lock_guard lock(_mutex);
  for (Voice& voice : _voices) {
    if (voice.channel == channel) voice.volume = volume;
  }
}

void Mixer::Stop(Channel channel) {
  const std::lock_guard lock(_mutex);
  for (Voice& voice : _voices) voice.stopping |= voice.channel == channel;
}

void Mixer::SetPaused(bool paused) {
  const std::lock_guard lock(_mutex);
  if (paused != _paused) _silentBlocks = 0;
  _paused = paused;
}

bool Mixer::IsSilent() const {
  const std::lock_guard lock(_mutex);
  return _paused && _silentBlocks >= 2;  // the limiter holds one back
}

void Mixer::Pull(std::span<AudioFrame> frames) {
  const std::lock_guard lock(_mutex);
  for (AudioFrame& frame : frames) {
    if (_pulled == _ready.size()) {
      _ready = _limiter.Process(MixBlock());
      _pulled = 0;
    }
    frame = _ready[_pulled++];
  }
}

AudioBlock Mixer::MixBlock() {
  AudioBlock mix{};
  bool silent = true;
  for (Voice& voice : _voices) {
    if (voice.ended || (voice.gain == 0 && (_paused || voice.stopping))) continue;
    Add(voice, mix);
    silent = false;
  }
  _silentBlocks = silent ? std::min(_silentBlocks + 1, 2) : 0;
  return mix;
}

void Mixer::Add(Voice& voice, AudioBlock& mix) const {
  AudioBlock sound{};
  voice.ended = !Fill(sound, voice.stream, voice.loop);

  const float target = _paused || voice.stopping ? 0 : voice.volume;
  const float endGain = voice.begun ? Clamp(target, voice.gain - kRamp, voice.gain + kRamp) : target;
  for (size_t i = 0; i < mix.size(); ++i)
    mix[i] += sound[i] * LerpUnclamped(voice.gain, endGain, static_cast<float>(i) / mix.size());
  voice.gain = endGain;
  voice.begun = true;
}

}  // namespace tresses
