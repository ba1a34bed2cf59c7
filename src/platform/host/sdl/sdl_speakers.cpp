#include "platform/host/sdl/sdl_speakers.hpp"

#include <SDL.h>

#include "platform/core/log.hpp"

namespace tresses {
namespace {

/// 12 ms: a tap is answered within a frame.
constexpr Uint16 kBufferFrames = 512;
constexpr Uint32 kBufferMilliseconds = kBufferFrames * 1000 / kSampleRate + 1;
/// In buffers. A device that has stopped pulling must not keep the game from ending.
constexpr int kLongestFadeOut = 40;

void Pull(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Pull({reinterpret_cast<AudioFrame*>(bytes), size / sizeof(AudioFrame)});
}

}  // namespace

SdlSpeakers::SdlSpeakers() {
  const SDL_AudioSpec wanted{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferFrames,
                             .callback = Pull,
                             .userdata = &_mixer};
  // No change of format is allowed, so SDL converts for a device that wants another.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (_device != 0) {
    SDL_PauseAudioDevice(_device, 0);
  } else {
    Log::Info("playing without sound: {}", SDL_GetError());
  }
}

SdlSpeakers::~SdlSpeakers() {
  if (_device != 0) {
    _mixer.SetPaused(true);
    for (int i = 0; i < kLongestFadeOut && !_mixer.IsSilent(); ++i) SDL_Delay(kBufferMilliseconds);
    SDL_CloseAudioDevice(_device);
  }
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace tresses
