#include "platform/render/gl/gl_texture.hpp"

#include <algorithm>

namespace tresses {
namespace {

void Upload(const Image& image, int level = 0) {
  if (image.bytes.size() != static_cast<size_t>(image.size.x) * image.size.y * image.BytesPerPixel())
    Fail("a texture of {} by {} has {} bytes", image.size.x, image.size.y, image.bytes.size());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, level, InternalFormatOf(image.format), image.size.x, image.size.y, 0,
               image.format == EPixelFormat::R8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
}

/// Mesa's software rasteriser makes mipmaps by drawing each level, with shaders that it first has to compile:
/// that cost the first picture about 0.2 s. Halving the pixels here takes a few milliseconds a large picture.
void UploadWithMipmaps(const Image& image, bool mipmaps) {
  Upload(image);
  if (!mipmaps) return;
  // Down to one pixel, which completes the texture for a sampler that reads mipmaps.
  Image level;
  int index = 0;
  for (const Image* larger = &image; larger->size.x > 1 || larger->size.y > 1; larger = &level) {
    level = larger->Halved();
    Upload(level, ++index);
  }
}

}  // namespace

GLenum InternalFormatOf(EPixelFormat format) { return format == EPixelFormat::R8 ? GL_R8 : GL_RGBA8; }

void GlTexture::Bind(const Texture& texture, int coarsest) {
  glBindTexture(GL_TEXTURE_2D, _name);
  const auto* target = dynamic_cast<const RenderTexture*>(&texture);
  const glm::ivec2 size = texture.Size();
  const EPixelFormat format = target ? target->format : texture.Format();
  const int leftOut =
      target || !texture.mipmaps ? 0 : std::min(coarsest, _version == 0 ? coarsest : _leftOut);
  if (_version == texture.Version() && _size == size && _format == format && _leftOut == leftOut) return;
  glm::ivec2 uploaded = size;
  if (target) {
    Upload(Image(size, format));
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  } else if (leftOut == 0) {
    UploadWithMipmaps(texture.Pixels(), texture.mipmaps);
  } else {
    // The smaller levels are the same halvings as when the largest is there, so what is drawn is too.
    Image base = texture.Pixels().Halved();
    for (int level = 1; level < leftOut; ++level) base = base.Halved();
    UploadWithMipmaps(base, true);
    uploaded = base.size;
  }
  // The GPU's copy is the one that is drawn; a file gives the pixels again if they are needed.
  if (!target) texture.PutAwayPixels();
  _size = size;
  _format = format;
  _version = texture.Version();
  _leftOut = leftOut;
  texture.NoteLevelsLeftOut(leftOut);
  const size_t level = static_cast<size_t>(uploaded.x) * uploaded.y * (format == EPixelFormat::R8 ? 1 : 4);
  // The smaller copies add a third.
  _bytes = texture.mipmaps ? level * 4 / 3 : level;
}

}  // namespace tresses
