#pragma once

#include "platform/audio/audio_clip.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

struct VoiceOverClipConfig : Config {
  std::string id;
  Asset<AudioClip> clip;
  float volume = 1;  ///< not applied: voices play as loud as they were made

  REFLECT(VoiceOverClipConfig, id, clip, volume)
};

struct VoiceOverConfig : Config {
  std::vector<Asset<VoiceOverClipConfig>> ClipsAnnouncement;

  REFLECT(VoiceOverConfig, ClipsAnnouncement)
};

struct VoiceOverInstaller : Installer {
  Asset<VoiceOverConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(VoiceOverInstaller, config)
};

}  // namespace tresses
