/*
 * Registers the audio configs, checks the list of clips, and binds both configs along with the two
 * services that are constructed from them.
 */
#include "services/audio/audio_installer.hpp"

#include "platform/content/id.hpp"
#include "services/audio/music_service.hpp"
#include "services/audio/sfx_service.hpp"

namespace tresses {

REGISTER_TYPE(MusicConfig);
REGISTER_TYPE(SfxClipConfig);
REGISTER_TYPE(SfxConfig);

void SfxConfig::Check(const Checker& check) const {
  check.Unique(clips, "clips", [](const auto& clip) { return clip->id; });
  // Offers the ids under the same type by which the sound service requires its fixed ones.
  for (const Asset<SfxClipConfig>& clip : clips) OfferId<SfxClipConfig>(clip->id);
}

void AudioInstaller::InstallBindings(Container& container) {
  container.BindInstance(*musicConfig);
  container.BindInstance(*sfxConfig);
  container.Bind<IMusicService, MusicService>(ECreation::NonLazy);
  container.Bind<ISfxService, SfxService>(ECreation::NonLazy);
}

}  // namespace tresses
