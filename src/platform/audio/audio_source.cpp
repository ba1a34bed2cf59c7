/*
 * Collects what a source is asked to do during a frame and passes it to the mixer in one go.
 * Playing and stopping only set flags and fill a list, which Submit sends on and clears. SubmitAll
 * does this for the sources in the roster, then starts the prepared voices together.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/audio/mixer.hpp"
#include "platform/content/content.hpp"
#include "platform/core/roster.hpp"
#include "platform/host/application.hpp"

namespace tresses {
namespace {

/// Room for a busy frame's one-shots, so that playing one does not allocate.
constexpr size_t kUsualOneShots = 8;

Mixer* DeviceMixer() { return Application::Get().Device().SoundMixer(); }

/// A first visit in a browser brings the sounds just after the launch; one that has yet to come is not heard,
/// rather than waited for.
bool HasCome(const Asset<AudioClip>& sound) { return !Content::IsAwaited(sound.Path()); }

}  // namespace

void AudioSource::Play() {
  if (!IsLive()) return;
  _playing = clip;
  _looping = loop;
  _startTime = Time::RealNow();
  // Set even when there is no new clip, so playing an empty one silences the old. Submit stops
  // before it prepares, so the new voice is not hit.
  _stopClip = true;
  _startClip = static_cast<bool>(clip);
}

void AudioSource::Stop() {
  _playing = nullptr;
  _startClip = false;
  _oneShots.clear();
  _stopClip = _stopOneShots = true;
}

bool AudioSource::IsPlaying() const {
  // Goes by the clock and not by the mixer, so it works without a device. A looping clip is not
  // loaded for this.
  return _playing && (_looping || Time::RealNow() < _startTime + _playing->Seconds());
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& sound) {
  // Without a device SubmitAll returns early and would not empty the list, so nothing is queued.
  if (IsLive() && sound && DeviceMixer()) _oneShots.push_back(sound);
}

void AudioSource::Check(const Checker& check) const {
  check.That(volume >= 0 && volume <= 1, "volume", "must be from 0 to 1");
}

void AudioSource::OnEnabled() {
  _oneShots.reserve(kUsualOneShots);
  Roster<AudioSource>::Join(*this);
}

void AudioSource::OnDisabled() {
  Roster<AudioSource>::Leave(*this);
  Stop();
  // Having left the roster, the source is out of SubmitAll's reach, so its stops must go out now.
  if (Mixer* mixer = DeviceMixer()) Submit(*mixer);
}

void AudioSource::SubmitAll() {
  Mixer* mixer = DeviceMixer();
  if (!mixer) return;
  Roster<AudioSource>::ForEach([&](AudioSource& source) { source.Submit(*mixer); });
  mixer->StartPrepared();
}

void AudioSource::Submit(Mixer& mixer) {
  const Mixer::Channel clipChannel{GetHandle()}, oneShotChannel{GetHandle(), true};
  if (std::exchange(_stopClip, false)) mixer.Stop(clipChannel);
  if (std::exchange(_stopOneShots, false)) mixer.Stop(oneShotChannel);

  // Written as a negation so that a volume that is not a number counts as 0 too.
  const float heard = mute || !(volume > 0) ? 0 : std::min(volume, 1.0f);
  if (std::exchange(_submittedVolume, heard) != heard) {
    mixer.SetVolume(clipChannel, heard);
    mixer.SetVolume(oneShotChannel, heard);
  }

  // The flag is cleared before HasCome is asked, so a clip that has yet to come is dropped, not
  // started late in a later frame.
  if (std::exchange(_startClip, false) && HasCome(_playing))
    Guard([&] { mixer.Prepare(clipChannel, *_playing, heard, _looping); });
  for (const Asset<AudioClip>& sound : _oneShots) {
    if (HasCome(sound)) Guard([&] { mixer.Prepare(oneShotChannel, *sound, heard, false); });
  }
  _oneShots.clear();
}

REGISTER_TYPE(AudioSource);

}  // namespace tresses
