#pragma once

#include "platform/host/sdl/sdl_window.hpp"
#include "platform/render/gl/gl_object.hpp"

namespace tresses {

/// Dear ImGui in a window. It draws through OpenGL ES 3, which the packaged back end is not built for.
class Gui {
 public:
  explicit Gui(const SdlWindow& window);
  ~Gui();

  void BeginFrame();
  /// Draws the frame's widgets over the window's picture.
  void EndFrame();

 private:
  void UseOwnState() const;

  GLuint _program, _font = 0, _vertexArray = 0, _buffers[2] = {};
};

}  // namespace tresses
