#pragma once

#include <optional>

#include "platform/render/gl/gl_object.hpp"
#include "platform/render/image.hpp"

namespace tresses {

/// Colour and depth for a camera to draw into, off screen.
class GlTarget {
 public:
  /// Makes it the framebuffer that is drawn to, with the viewport over all of it.
  void Begin(glm::ivec2 size, EPixelFormat format, bool multisampled);
  /// Copies the picture, with its samples averaged and stretched over `size` pixels, into `framebuffer`,
  /// which stays bound with the viewport over all of it. That must have the same format; 0 is the window's.
  void Resolve(GLuint framebuffer, glm::ivec2 size);
  /// What its colour and depth hold on the GPU, every sample counted, with the averaged copy for stretching.
  size_t Bytes() const;

 private:
  void Allocate();
  /// The picture with its samples averaged, for stretching: GL stretches only what has one sample a pixel.
  GLuint Averaged();

  struct Copy {
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
  };

  GlFramebuffer _framebuffer;
  GlRenderbuffer _color, _depth;
  glm::ivec2 _size{0};
  std::optional<Copy> _averaged;  ///< made when first needed, of `_size` and `_format`
  EPixelFormat _format = EPixelFormat::Rgba8;
  bool _multisampled = false;
};

}  // namespace tresses
