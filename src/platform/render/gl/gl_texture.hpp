#pragma once

#include "platform/render/gl/gl_object.hpp"
#include "platform/render/texture.hpp"

namespace tresses {

GLenum InternalFormatOf(EPixelFormat format);

/// A texture on the GPU.
class GlTexture {
 public:
  /// Binds it to the active unit, after uploading `texture` if it changed. A render texture is only given
  /// its size, and is clear until a camera draws into it. A picture with smaller copies may leave out its
  /// `coarsest` largest levels, which no draw of it samples; a later draw that needs more uploads it again.
  void Bind(const Texture& texture, int coarsest = 0);

  GLuint Name() const { return _name; }
  /// What it holds on the GPU.
  size_t Bytes() const { return _bytes; }

 private:
  GlTextureName _name;
  glm::ivec2 _size{0};
  EPixelFormat _format = EPixelFormat::Rgba8;
  uint32_t _version = 0;
  int _leftOut = 0;  ///< of the picture's largest levels
  size_t _bytes = 0;
};

}  // namespace tresses
