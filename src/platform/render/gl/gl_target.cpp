#include "platform/render/gl/gl_target.hpp"

#include "platform/render/gl/gl_texture.hpp"

namespace tresses {

void GlTarget::Begin(glm::ivec2 size, EPixelFormat format, bool multisampled) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, size.x, size.y);
  if (size == _size && format == _format && multisampled == _multisampled) return;
  _size = size;
  _format = format;
  _multisampled = multisampled;
  Allocate();
}

void GlTarget::Allocate() {
  const int samples = _multisampled ? 4 : 0;  // OpenGL ES 3 promises four
  const auto attach = [&](GLuint renderbuffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
  };
  attach(_color, InternalFormatOf(_format), GL_COLOR_ATTACHMENT0);
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Fail("the GPU cannot draw a picture of {} by {}", _size.x, _size.y);
}

size_t GlTarget::Bytes() const {
  const size_t colour = _format == EPixelFormat::R8 ? 1 : 4, depth = 4;  // 24 bits are kept in 32
  return static_cast<size_t>(_size.x) * _size.y * (colour + depth) * (_multisampled ? 4 : 1);
}

void GlTarget::Resolve(GLuint framebuffer) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Spares a phone's GPU writing the samples back to memory.
  constexpr GLenum kSpent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, std::size(kSpent), kSpent);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace tresses
