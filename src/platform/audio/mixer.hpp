#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/limiter.hpp"

namespace tresses {

/// Adds up the playing sounds. Every change of level is a short ramp, so nothing clicks.
///
/// It knows no device: a host pulls from it, on any thread. All else is for the game's thread, which is also
/// the only one that allocates or frees.
class Mixer {
 public:
  /// Names the voices that share a volume and are stopped together.
  struct Channel {
    Handle source;
    bool oneShots = false;
    friend bool operator==(const Channel&, const Channel&) = default;
  };

  /// Beyond this many, a new voice fades out the oldest one-shot.
  static constexpr int kMostVoices = 32;

  /// Opening a clip takes a while, so voices are first prepared and then all begin on the same audio frame.
  void Prepare(Channel channel, const AudioClip& clip, float volume, bool loop);
  void StartPrepared();
  /// A voice at volume 0 plays on unheard.
  void SetVolume(Channel channel, float volume);
  void Stop(Channel channel);

  /// Fades all out and then holds every voice where it is.
  void SetPaused(bool paused);
  /// Whether a pause has faded out, and all that came before it was pulled.
  bool IsSilent() const;

  void Pull(std::span<AudioFrame> frames);

 private:
  struct Voice {
    Channel channel;
    VorbisStream stream;
    bool loop;
    float volume;
    float gain = 0;  ///< follows the volume
    bool begun = false, stopping = false, ended = false;
  };

  void MakeRoom();
  AudioBlock MixBlock();
  void Add(Voice& voice, AudioBlock& mix) const;

  std::vector<Voice> _prepared;

  mutable std::mutex _mutex;   ///< guards all that follows
  std::vector<Voice> _voices;  ///< oldest first
  bool _paused = false;
  int _silentBlocks = 0;
  Limiter _limiter;
  AudioBlock _ready{};
  size_t _pulled = _ready.size();
};

}  // namespace tresses
