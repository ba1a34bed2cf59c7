#pragma once

#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/scene/component.hpp"

namespace tresses {

class Mixer;

/// Plays one clip, and any number of one-shots over it, in real time and from no place in particular.
///
/// All that a frame asks of it is heard together at the frame's end, so playing and then muting makes no
/// sound. Without a sound device it behaves the same and loads nothing.
class AudioSource final : public Component {
 public:
  /// `Play` reads these two.
  Optional<Asset<AudioClip>> clip;
  bool loop = false;
  /// These two apply to the one-shots too, also while they play. A muted sound plays on unheard.
  float volume = 1;  ///< 0 to 1
  bool mute = false;

  /// Starts `clip` from its beginning, in place of the clip that was playing.
  void Play();
  /// Stops the clip and the one-shots, as switching the source off does.
  void Stop();
  /// Whether the clip is playing. For one that does not loop this loads it, to learn its length.
  bool IsPlaying() const;
  void PlayOneShot(const Asset<AudioClip>& sound);

  /// Hands this frame's changes of all sources to the device's mixer.
  static void SubmitAll();

  void Check(const Checker& check) const override;
  REFLECT(AudioSource, clip, loop, volume, mute, Play, Stop)

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Submit(Mixer& mixer);

  Asset<AudioClip> _playing;
  bool _looping = false;
  double _startTime = 0;

  // What the mixer has not been told yet.
  bool _stopClip = false, _stopOneShots = false, _startClip = false;
  std::vector<Asset<AudioClip>> _oneShots;
  float _submittedVolume = 0;
};

}  // namespace tresses
