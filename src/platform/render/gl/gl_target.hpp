#pragma once

#include "platform/render/gl/gl_object.hpp"
#include "platform/render/image.hpp"

namespace tresses {

/// Colour and depth for a camera to draw into, off screen.
class GlTarget {
 public:
  /// Makes it the framebuffer that is drawn to, with the viewport over all of it.
  void Begin(glm::ivec2 size, EPixelFormat format, bool multisampled);
  /// Copies the picture, with its samples averaged, into `framebuffer`, which stays bound. That must have
  /// the same format; 0 is the window's.
  void Resolve(GLuint framebuffer);
  /// What its colour and depth hold on the GPU, every sample counted.
  size_t Bytes() const;

 private:
  void Allocate();

  GlFramebuffer _framebuffer;
  GlRenderbuffer _color, _depth;
  glm::ivec2 _size{0};
  EPixelFormat _format = EPixelFormat::Rgba8;
  bool _multisampled = false;
};

}  // namespace tresses
