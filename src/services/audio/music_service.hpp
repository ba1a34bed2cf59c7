#pragma once

#include "flow/stages/i_stages_service.hpp"
#include "platform/audio/audio_source.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_music_service.hpp"

namespace tresses {

class MusicService final : public IMusicService {
 public:
  void Construct(const MusicConfig& config, IStagesService& stagesService);

  bool IsMusicEnabled() const override { return _isMusicEnabled; }
  void ToggleMusicEnabled() override;

 private:
  void SwitchTo(const Asset<AudioClip>& theme);
  void Refresh();

  const MusicConfig* _config = nullptr;
  Ref<AudioSource> _source;
  bool _isMusicEnabled = true;
};

}  // namespace tresses
