#pragma once

#include "core/frame_tick/player_loop.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "platform/audio/audio_source.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_music_service.hpp"

namespace tresses {

class MusicService final : public IMusicService {
 public:
  void Construct(const MusicConfig& config, IStagesService& stagesService, IPlayerLoop& playerLoop);

  bool IsMusicEnabled() const override { return _isMusicEnabled; }
  void ToggleMusicEnabled() override;

 private:
  void SwitchTo(const Asset<AudioClip>& theme);
  void PlayArrivedTheme();
  void Refresh();

  const MusicConfig* _config = nullptr;
  Ref<AudioSource> _source;
  /// A theme whose file a browser's first visit has yet to bring, and which plays once it has come.
  Asset<AudioClip> _awaitedTheme;
  bool _isMusicEnabled = true;
};

}  // namespace tresses
