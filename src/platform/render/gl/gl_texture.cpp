#include "platform/render/gl/gl_texture.hpp"

namespace tresses {
namespace {

void Upload(const Image& image) {
  if (image.bytes.size() != static_cast<size_t>(image.size.x) * image.size.y * image.BytesPerPixel())
    Fail("a texture of {} by {} has {} bytes", image.size.x, image.size.y, image.bytes.size());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, InternalFormatOf(image.format), image.size.x, image.size.y, 0,
               image.format == EPixelFormat::R8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
}

}  // namespace

GLenum InternalFormatOf(EPixelFormat format) { return format == EPixelFormat::R8 ? GL_R8 : GL_RGBA8; }

void GlTexture::Bind(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, _name);
  const auto* target = dynamic_cast<const RenderTexture*>(&texture);
  const glm::ivec2 size = texture.Size();
  const EPixelFormat format = target ? target->format : texture.Pixels().format;
  if (_version == texture.Version() && _size == size && _format == format) return;
  if (target) {
    Upload(Image(size, format));
  } else {
    Upload(texture.Pixels());
  }
  if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  _size = size;
  _format = format;
  _version = texture.Version();
}

}  // namespace tresses
