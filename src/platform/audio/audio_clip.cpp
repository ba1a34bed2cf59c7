/*
 * Keeps a sound file in memory, proves on loading that it can be played, and has the content audit
 * load every .ogg file.
 */
#include "platform/audio/audio_clip.hpp"

#include "platform/audio/ogg_pages.hpp"
#include "platform/audit.hpp"
#include "platform/content/content.hpp"

namespace tresses {

[[maybe_unused]] static const bool audited =
    ContentAudit::AddFileKind(".ogg", [](const std::string& path) { AudioClip::Load(path); });

AudioClip::AudioClip(std::string file)
    : _file(std::make_shared<const std::string>(std::move(file))), _frames(MeasureOggFile(*_file)) {
  if (_frames <= 0) Fail("the sound is empty");
  // The stream is dropped at once; opening it makes a file that the decoder refuses fail here and
  // not when it is first played.
  Open();
}

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  return std::make_unique<AudioClip>(Content::ReadFile(path));
}

}  // namespace tresses
