#include "platform/host/sdl/sdl_window.hpp"

#include <SDL.h>

#include "platform/core/fail.hpp"

namespace tresses {
namespace {

SDL_Window* OpenWindow(const WindowOptions& options) {
  // The back end draws into buffers of its own and copies them here, which asks for RGBA8 and nothing else.
  constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, 8},
      {SDL_GL_GREEN_SIZE, 8},
      {SDL_GL_BLUE_SIZE, 8},
      {SDL_GL_ALPHA_SIZE, 8},
      {SDL_GL_DEPTH_SIZE, 0}};
  for (const auto& [attribute, value] : kAttributes) SDL_GL_SetAttribute(attribute, value);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y, flags);
  if (!window) Fail("cannot open a window with OpenGL ES 3: {}", SDL_GetError());
  return window;
}

/// SDL falls back on drivers that show nothing, where the game would run unseen.
bool FellBackOnHiddenDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (!asked || !*asked) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

SdlWindow::Video::Video(bool offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event that they send
  }
#ifdef SDL_VIDEO_DRIVER_WAYLAND
  // Wayland cannot work without this folder, and merely trying it would print a complaint of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display: {}", SDL_GetError());
  if (FellBackOnHiddenDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Fail("there is no display to open a window on");
  }
}

SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlWindow::SdlWindow(const WindowOptions& options)
    : _video(options.offscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
  if (!_context) Fail("OpenGL ES 3 is not available: {}", SDL_GetError());
}

glm::ivec2 SdlWindow::PixelSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

void SdlWindow::Present() { SDL_GL_SwapWindow(_window.get()); }

}  // namespace tresses
