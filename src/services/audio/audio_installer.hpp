/*
 * Holds the audio settings: the two music themes, the clips that are played by id, the store keys
 * of the music and sound switches, and the installer for it all.
 */
#pragma once

#include "platform/audio/audio_clip.hpp"
#include "platform/inject/installer.hpp"
#include "platform/store/saved_keys.hpp"

namespace tresses {

struct MusicConfig : Config {
  // The menu theme plays from startup and again after each stage finishes; the gameplay theme
  // takes over when a stage starts.
  Asset<AudioClip> themeMainMenu, themeGameplay;
  float volume = 1;

  REFLECT(MusicConfig, themeMainMenu, themeGameplay, volume)
};

struct SfxClipConfig : Config {
  // Has to be unique within `SfxConfig::clips`, and is matched exactly, including case.
  std::string id;
  Asset<AudioClip> clip;
  float volume = 1;  ///< counts only while it loops

  REFLECT(SfxClipConfig, id, clip, volume)
};

struct SfxConfig : Config {
  /// What the service plays by id.
  std::vector<Asset<SfxClipConfig>> clips;
  /// Slots for the sound designer; the service reads none of them.
  Optional<Asset<AudioClip>> tapPositive, tapNegative, tapPurchase, stageSuccess, stageFailure,
      strandAttached, strandPulling, customerHappy, customerAngry, customerTalking, levelEnd, ktipAudio,
      pathExtensionAudio, particleReveal;

  void Check(const Checker& check) const override;

  REFLECT(SfxConfig, clips, tapPositive, tapNegative, tapPurchase, stageSuccess, stageFailure, strandAttached,
          strandPulling, customerHappy, customerAngry, customerTalking, levelEnd, ktipAudio,
          pathExtensionAudio, particleReveal)
};

struct AudioPrefsStrings {
  static constexpr std::string_view MUSIC_ENABLED = "MusicEnabled";
  static constexpr std::string_view SFX_ENABLED = "SfxEnabled";
  // Being inline, this is one object for the whole program, however many files include the header,
  // so the keys are declared once.
  static inline const SavedKeys::Known known{SavedKeys::Kind::Flag(), {MUSIC_ENABLED, SFX_ENABLED}};
};

struct AudioInstaller : Installer {
  Asset<MusicConfig> musicConfig;
  Asset<SfxConfig> sfxConfig;

  void InstallBindings(Container& container) override;

  REFLECT(AudioInstaller, musicConfig, sfxConfig)
};

}  // namespace tresses
