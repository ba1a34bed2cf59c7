#pragma once

#include <memory>
#include <string>

#include "platform/audio/vorbis_stream.hpp"
#include "platform/core/object.hpp"

namespace tresses {

/// A sound. It stays compressed in memory, and each playing of it decodes its own stream.
class AudioClip : public Object {
 public:
  /// Throws when `file` is not a whole, undamaged Ogg Vorbis file that the mixer can play.
  explicit AudioClip(std::string file);
  static std::unique_ptr<AudioClip> Load(const std::string& path);

  float Seconds() const { return static_cast<float>(_frames) / kSampleRate; }
  VorbisStream Open() const { return VorbisStream(_file); }

 private:
  std::shared_ptr<const std::string> _file;  ///< shared with the streams, which may outlive the content
  int64_t _frames;
};

}  // namespace tresses
