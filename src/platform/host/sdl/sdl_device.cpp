/*
 * Readies an opened window for play and answers for the desktop machine through SDL.
 */
#include "platform/host/sdl/sdl_device.hpp"

#include <SDL.h>

#include "platform/core/log.hpp"
#include "platform/host/languages.hpp"

namespace tresses {
namespace {

constexpr glm::ivec2 kSmallestWindow{180, 320};

}  // namespace

SdlDevice::SdlDevice(const WindowOptions& options) : window(options) {
  // Otherwise SDL keeps back the click that gives the window the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A window asked for at 100 by 400 gets a minimum of 100 by 320, never more than its own size.
  const glm::ivec2 smallest = glm::min(kSmallestWindow, options.size);
  SDL_SetWindowMinimumSize(window.Native(), smallest.x, smallest.y);
  SDL_GL_SetSwapInterval(1);  // where this is refused, the host's own pacing is enough
  SetTyping(false);
  Measure();
}

void SdlDevice::SetTyping(bool typing) { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }

ESystemLanguage SdlDevice::Language() const {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
  // The list is in order of preference and ends at a null language. Dutch before German gives
  // German, as Dutch has no value here.
  for (const SDL_Locale* locale = preferred.get(); locale && locale->language; ++locale) {
    const ESystemLanguage language = LanguageOfCode(locale->language);
    if (language != ESystemLanguage::Unknown) return language;
  }
  return ESystemLanguage::Unknown;
}

void SdlDevice::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace tresses
