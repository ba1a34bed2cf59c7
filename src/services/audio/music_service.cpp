/*
 * Plays the themes through one looping source. Stage events call SwitchTo, which starts a theme
 * or, while its file is still awaited, sets it aside for PlayArrivedTheme to try again each tick.
 * The player's switch only mutes the source, so themes keep changing while music is off.
 */
#include "services/audio/music_service.hpp"

#include "platform/content/content.hpp"
#include "platform/sdk/publisher_sdk.hpp"
#include "platform/store/store.hpp"

namespace tresses {

void MusicService::Construct(const MusicConfig& config, IStagesService& stagesService,
                             IPlayerLoop& playerLoop) {
  _config = &config;
  _source = CreateObject("AudioMusicSource").Add<AudioSource>();
  _source->loop = true;
  // With nothing saved yet, music is on.
  _isMusicEnabled = Store::GetInt(AudioPrefsStrings::MUSIC_ENABLED, 1) == 1;
  SwitchTo(config.themeMainMenu);
  Refresh();

  stagesService.OnStageStarted.Add(this, [this] { SwitchTo(_config->themeGameplay); });
  stagesService.OnStageFinished.Add(this, [this] { SwitchTo(_config->themeMainMenu); });
  playerLoop.OnUpdateTick.Add(this, &MusicService::PlayArrivedTheme);
  // When the pause ends, the player's choice counts again: music switched off stays muted.
  IPublisherSdk::Get().OnMusicPause.Add(this,
                                        [this](bool pause) { _source->mute = pause || !_isMusicEnabled; });
}

void MusicService::ToggleMusicEnabled() {
  _isMusicEnabled = !_isMusicEnabled;
  Store::SetInt(AudioPrefsStrings::MUSIC_ENABLED, _isMusicEnabled);
  Refresh();
  OnMusicEnabledChanged.Raise();
}

void MusicService::SwitchTo(const Asset<AudioClip>& theme) {
  if (Content::IsAwaited(theme.Path())) {
    // The source is left as it was meanwhile. A later request replaces this one, so only the
    // newest theme starts.
    _awaitedTheme = theme;
    return;
  }
  // `theme` may be the awaited theme itself, which is let go only once it plays.
  _source->clip = theme;
  _source->Play();
  _awaitedTheme = nullptr;
}

void MusicService::PlayArrivedTheme() {
  if (_awaitedTheme && !Content::IsAwaited(_awaitedTheme.Path())) SwitchTo(_awaitedTheme);
}

void MusicService::Refresh() {
  _source->volume = _config->volume;
  _source->mute = !_isMusicEnabled;
}

}  // namespace tresses
