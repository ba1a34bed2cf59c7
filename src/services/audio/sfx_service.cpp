/*
 * Plays sounds through two sources, one for single shots and one for the loop, so that changing or
 * stopping the loop leaves the others alone. A sound asked for by id is looked up in the config,
 * then played at once or queued, and StepQueue counts the queue down on each tick. The named taps
 * and results take the same path with fixed ids. Muting covers both sources.
 */
#include "services/audio/sfx_service.hpp"

#include "platform/content/id.hpp"
#include "platform/sdk/publisher_sdk.hpp"
#include "platform/store/store.hpp"

namespace tresses {
namespace {

const auto kStageWin = RequiredId<SfxClipConfig>("StageWin");
const auto kStageFail = RequiredId<SfxClipConfig>("StageFail");
const auto kTapPositive = RequiredId<SfxClipConfig>("UITapPositive");
const auto kTapNegative = RequiredId<SfxClipConfig>("UITapNegative");
const auto kTapPurchase = RequiredId<SfxClipConfig>("UITapPurchase");
const auto kGoldSpend = RequiredId<SfxClipConfig>("GoldSpend");
const auto kRequestMatched = RequiredId<SfxClipConfig>("CustomerRequestMatched");

}  // namespace

void SfxService::Construct(const SfxConfig& config, IStagesService&, IPlayerLoop& playerLoop,
                           IGoldService& goldService) {
  _config = &config;
  _isSfxEnabled = Store::GetInt(AudioPrefsStrings::SFX_ENABLED, 1) == 1;
  _oneShotSource = CreateObject("AudioSfxSourceOneShot").Add<AudioSource>();
  _continuousSource = CreateObject("AudioSfxSourceContinuous").Add<AudioSource>();
  _continuousSource->loop = true;
  // Has to follow the creation of both sources, since SetMuted writes to each.
  SetMuted(!_isSfxEnabled);
  // Room for the sounds that wait at once, so that delaying one allocates nothing.
  constexpr size_t kDelayedSoundsRoom = 16;
  _queue.reserve(kDelayedSoundsRoom);

  playerLoop.OnUpdateTick.Add(this, &SfxService::StepQueue);
  goldService.OnGoldSpend.Add(this, [this] { PlaySfx(kGoldSpend); });
  // The pause leaves `_isSfxEnabled` alone, so its end brings back the player's choice.
  IPublisherSdk::Get().OnMusicPause.Add(this, [this](bool pause) { SetMuted(pause || !_isSfxEnabled); });
}

// Returns the config's own entry, not a copy, which is why PlayContinuousSfx can keep its address.
const SfxClipConfig& SfxService::Find(std::string_view id) const {
  for (const Asset<SfxClipConfig>& clip : _config->clips) {
    if (clip->id == id) return *clip;
  }
  Fail("there is no sound \"{}\"", id);
}

void SfxService::PlaySfx(std::string_view id, float delay, float pitch) {
  PlaySfx(Find(id).clip, delay, pitch);
}

void SfxService::PlaySfx(const Asset<AudioClip>& clip, float delay, float /*pitch*/) {
  if (delay <= 0) return _oneShotSource->PlayOneShot(clip);
  _queue.push_back({clip, delay});
}

void SfxService::StepQueue() {
  for (DelayedSound& sound : _queue) {
    // With a delay of 0.05 and ticks of 0.02 seconds, the rest goes 0.03, 0.01, -0.01, and the
    // sound plays on the third tick.
    sound.remainingTime -= Time::Delta();
    if (sound.remainingTime <= 0) _oneShotSource->PlayOneShot(sound.clip);
  }
  // Erasing waits until the loop is over, as it would invalidate the loop's iterators. The
  // condition is the same as above, so exactly the sounds just played go, and none plays twice.
  std::erase_if(_queue, [](const DelayedSound& sound) { return sound.remainingTime <= 0; });
}

void SfxService::PlayContinuousSfx(std::string_view id) {
  _continuous = &Find(id);
  _continuousSource->clip = _continuous->clip;
  _continuousSource->volume = _continuous->volume;
  _continuousSource->Play();
}

void SfxService::StopContinuousSfx(std::string_view id) {
  // The pointer is null when nothing loops, so it is tested before its id. A late stop for a sound
  // that has been replaced leaves the new one playing.
  if (!_continuous || _continuous->id != id) return;
  _continuousSource->Stop();
  _continuous = nullptr;
}

void SfxService::ToggleSfxEnabled() {
  _isSfxEnabled = !_isSfxEnabled;
  Store::SetInt(AudioPrefsStrings::SFX_ENABLED, _isSfxEnabled);
  SetMuted(!_isSfxEnabled);
  OnSfxEnabledChanged.Raise();
}

void SfxService::SetMuted(bool muted) { _oneShotSource->mute = _continuousSource->mute = muted; }

void SfxService::PlayLevelFinished(bool success, float delay) {
  PlaySfx(success ? kStageWin : kStageFail, delay);
}
void SfxService::PlayUiTapPositive() { PlaySfx(kTapPositive); }
void SfxService::PlayUiTapNegative() { PlaySfx(kTapNegative); }
void SfxService::PlayUiTapPurchase() { PlaySfx(kTapPurchase); }
void SfxService::PlayCustomerRequestMatched() { PlaySfx(kRequestMatched); }

}  // namespace tresses
