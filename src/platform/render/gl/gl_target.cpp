/*
 * Keeps an off-screen framebuffer with colour and depth, and copies the finished picture into
 * another one. Begin binds it and renews the storage only when size, format or sampling changes;
 * after the drawing, Resolve blits the colour out and gives up the contents. A multisampled
 * picture that must be stretched first goes through a copy with one sample a pixel, which is kept
 * until the storage changes.
 */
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
  // The copy has the old size and format; Averaged makes a new one when it is needed.
  _averaged.reset();
  Allocate();
}

// Attaches to the framebuffer that is bound, so Begin binds its own first.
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

// For example, 100 by 100 multisampled Rgba8 pixels take 10000 * 8 * 4 = 320000 bytes, and the
// averaged copy adds 40000.
size_t GlTarget::Bytes() const {
  const size_t colour = _format == EPixelFormat::R8 ? 1 : 4, depth = 4;  // 24 bits are kept in 32
  const size_t pixels = static_cast<size_t>(_size.x) * _size.y;
  return pixels * (colour + depth) * (_multisampled ? 4 : 1) + (_averaged ? pixels * colour : 0);
}

void GlTarget::Resolve(GLuint framebuffer, glm::ivec2 size) {
  const bool stretched = size != _size;
  const GLuint source = stretched && _multisampled ? Averaged() : _framebuffer;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    stretched ? GL_LINEAR : GL_NEAREST);
  // Spares a phone's GPU writing the samples back to memory.
  constexpr GLenum kSpent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  // The averaged copy may still be bound for reading, and it is the drawn framebuffer that is
  // spent. Its contents are undefined from here on, so another Resolve needs a new drawing.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, std::size(kSpent), kSpent);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

GLuint GlTarget::Averaged() {
  if (!_averaged) {
    _averaged.emplace();
    glBindRenderbuffer(GL_RENDERBUFFER, _averaged->color);
    glRenderbufferStorage(GL_RENDERBUFFER, InternalFormatOf(_format), _size.x, _size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _averaged->framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _averaged->color);
  }
  // Done at every call, since only the storage is kept and the picture may be new.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _averaged->framebuffer);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  return _averaged->framebuffer;
}

}  // namespace tresses
