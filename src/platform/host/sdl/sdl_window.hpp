#pragma once

#include <memory>
#include <string>

#include "platform/core/math.hpp"

struct SDL_Window;

namespace tresses {

struct WindowOptions {
  std::string title;
  glm::ivec2 size{540, 960};  ///< in the desktop's units, which a dense screen has several pixels to
  /// Needs no display and shows nothing: for tests and tools.
  bool offscreen = false;
};

/// A resizable window whose OpenGL ES 3.0 context is current while it lives. It starts SDL's video.
class SdlWindow {
 public:
  /// Throws, with one line that says why, when there is no display or no OpenGL ES 3.
  explicit SdlWindow(const WindowOptions& options);

  glm::ivec2 PixelSize() const;
  /// Shows what was drawn.
  void Present();
  SDL_Window* Native() const { return _window.get(); }

 private:
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace tresses
