#include "platform/render/gl/gl_canvas_pass.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "platform/host/application.hpp"

namespace tresses {
namespace {

constexpr std::string_view kMaterial = "materials/canvas.json";
const PropertyId kScreenSizeProperty = "_ScreenSize";

struct Attribute {
  GLint width;
  GLenum type;
  size_t offset;
};

/// In the order of the locations in shaders/canvas.glsl.
constexpr Attribute kAttributes[] = {
    {2, GL_FLOAT, offsetof(CanvasVertex, position)}, {2, GL_FLOAT, offsetof(CanvasVertex, uv)},
    {4, GL_FLOAT, offsetof(CanvasVertex, clip)},     {1, GL_FLOAT, offsetof(CanvasVertex, clipRadius)},
    {2, GL_FLOAT, offsetof(CanvasVertex, reading)},  {4, GL_UNSIGNED_BYTE, offsetof(CanvasVertex, color)},
};

/// Texels a pixel at the least, as the driver reckons it to choose a level: the largest step of either
/// texel coordinate for a step of one pixel across or up the triangle. Drivers reckon it this way or by
/// the longer of the two steps, which is never less. 0 for a triangle with no area.
float TexelsPerPixel(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c, Vec2 size) {
  const glm::mat2 positions(b.position - a.position, c.position - a.position);
  const float area = glm::determinant(positions);
  if (std::abs(area) < 1e-6f) return 0;
  const glm::mat2 texels((b.uv - a.uv) * size, (c.uv - a.uv) * size);
  const glm::mat2 perPixel = texels * glm::inverse(positions);  // a column for each step of a pixel
  return std::max(
      {std::abs(perPixel[0].x), std::abs(perPixel[0].y), std::abs(perPixel[1].x), std::abs(perPixel[1].y)});
}

/// How many of a picture's largest levels no triangle of a batch samples. The canvas takes the nearest
/// level, the one whose halvings come closest to a texel a pixel: the level at log2 of the texels a pixel,
/// rounded. A level is left out while that is above it for every triangle, with a tenth of a level to
/// spare for how the driver rounds.
int LevelsNotSampled(std::span<const CanvasVertex> vertices, glm::ivec2 size) {
  float fewest = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const float texels = TexelsPerPixel(vertices[i], vertices[i + 1], vertices[i + 2], Vec2(size));
    if (texels > 0) fewest = std::min(fewest, texels);
  }
  if (fewest == std::numeric_limits<float>::max() || fewest < 1) return 0;
  return std::max(0, static_cast<int>(std::floor(std::log2(fewest) + 0.4f)));
}

}  // namespace

GlCanvasPass::GlCanvasPass() {
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  for (GLuint location = 0; const Attribute& attribute : kAttributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.width, attribute.type, attribute.type != GL_FLOAT,
                          sizeof(CanvasVertex), reinterpret_cast<const void*>(attribute.offset));
  }
  for (const bool mipmaps : {false, true}) {
    glSamplerParameteri(_samplers[mipmaps], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_samplers[mipmaps], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_samplers[mipmaps], GL_TEXTURE_MIN_FILTER,
                        mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
}

void GlCanvasPass::Draw(GlPainter& painter) {
  _list.Collect();
  if (_list.vertices.empty()) return;
  if (!_material) _material = LoadAsset<Material>(kMaterial);
  _view.properties.SetVector(kScreenSizeProperty, Vec4(Screen::Size(), 0, 0));
  painter.Use(*_material, _view);

  glActiveTexture(GL_TEXTURE0);
  RefreshAtlas();
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, std::span(_list.vertices).size_bytes(), _list.vertices.data(),
               GL_STREAM_DRAW);
  for (const CanvasDrawList::Batch& batch : _list.batches) {
    BindTexture(batch, painter);
    painter.DrawBoundVertices(batch.firstVertex, batch.vertexCount);
  }
}

size_t GlCanvasPass::Bytes() const {
  size_t bytes = 0;
  for (size_t level = 0, side = Atlas::kSide; _hasAtlas && level < Atlas::kLevels; ++level, side /= 2)
    bytes += 4 * side * side;
  return bytes;
}

std::vector<Atlas::Patch> GlCanvasPass::ReadMovedCells() {
  std::vector<Atlas::Patch> cells;
  if (_list.atlas.Moves().empty()) return cells;
  GLint drawn = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &drawn);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _reader);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  for (int level = 0; level < Atlas::kLevels; ++level) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _atlas, level);
    for (const Atlas::Move& move : _list.atlas.Moves()) {
      Image& image =
          cells.emplace_back(Atlas::Patch{level, move.to >> level, Image(move.size >> level)}).image;
      const glm::ivec2 from = move.from >> level;
      glReadPixels(from.x, from.y, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    }
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
  _list.atlas.Moves().clear();
  return cells;
}

void GlCanvasPass::RefreshAtlas() {
  glBindTexture(GL_TEXTURE_2D, _atlas);
  if (!std::exchange(_hasAtlas, true))
    glTexStorage2D(GL_TEXTURE_2D, Atlas::kLevels, GL_RGBA8, Atlas::kSide, Atlas::kSide);
  // What moves is read before anything is written over it.
  std::vector<Atlas::Patch> moved = ReadMovedCells();
  glBindTexture(GL_TEXTURE_2D, _atlas);
  for (const Atlas::Patch& patch : moved) {
    glTexSubImage2D(GL_TEXTURE_2D, patch.level, patch.corner.x, patch.corner.y, patch.image.size.x,
                    patch.image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, patch.image.bytes.data());
  }
  for (const Atlas::Patch& patch : _list.atlas.Patches()) {
    glTexSubImage2D(GL_TEXTURE_2D, patch.level, patch.corner.x, patch.corner.y, patch.image.size.x,
                    patch.image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, patch.image.bytes.data());
  }
  _list.atlas.Patches().clear();
}

void GlCanvasPass::BindTexture(const CanvasDrawList::Batch& batch, GlPainter& painter) {
  const Texture* texture = batch.texture;
  glBindSampler(0, _samplers[!texture || texture->mipmaps]);
  if (texture) {
    // A picture drawn smaller than its pixels, such as a backdrop made for a larger screen, needs no more.
    const std::span vertices(_list.vertices.data() + batch.firstVertex, batch.vertexCount);
    painter.Bind(*texture, LevelsNotSampled(vertices, texture->Size()));
  } else {
    glBindTexture(GL_TEXTURE_2D, _atlas);
  }
}

}  // namespace tresses
