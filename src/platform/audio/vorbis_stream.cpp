/*
 * Opens a Vorbis file held in memory, refuses formats the mixer does not handle, and decodes
 * stereo frames on request.
 */
#include "platform/audio/vorbis_stream.hpp"

#include "platform/core/fail.hpp"

// Last, because the decoder's source leaves one-letter macros behind.
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb/stb_vorbis.h>

namespace tresses {

VorbisStream::VorbisStream(std::shared_ptr<const std::string> file)
    : _file(std::move(file)), _decoder(nullptr, stb_vorbis_close) {
  int error = 0;
  // The decoder reads from these bytes without copying them, so the stream holds on to the file
  // for as long as it lives.
  _decoder.reset(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(_file->data()),
                                        static_cast<int>(_file->size()), &error, nullptr));
  if (!_decoder) Fail("not a Vorbis sound (decoder error {})", error);
  const stb_vorbis_info info = stb_vorbis_get_info(_decoder.get());
  if (info.channels > 2) Fail("a sound must be mono or stereo, not {} channels", info.channels);
  if (info.sample_rate != kSampleRate)
    Fail("a sound must be at {} Hz, not {}", kSampleRate, info.sample_rate);
  _mono = info.channels == 1;
}

size_t VorbisStream::Read(std::span<AudioFrame> frames) {
  // The size goes in as a count of floats, but the result counts frames: room for 128 frames is
  // passed as 256.
  const size_t count = stb_vorbis_get_samples_float_interleaved(
      _decoder.get(), 2, reinterpret_cast<float*>(frames.data()), static_cast<int>(frames.size() * 2));
  if (_mono) {
    // The decoder leaves the second channel of a mono sound at 0, which would be heard on the left
    // only.
    for (AudioFrame& frame : frames.first(count)) frame.y = frame.x;
  }
  return count;
}

void VorbisStream::Rewind() { stb_vorbis_seek_start(_decoder.get()); }

}  // namespace tresses
