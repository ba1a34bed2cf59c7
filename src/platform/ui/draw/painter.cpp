/*
 * Turns pictures, sectors and glyphs into triangles at the end of a draw list. The drawing methods
 * work out corners, uv and reading, and `AddTriangles` applies the transform, tint and mask. A
 * `Source` may hold atlas coordinates, so it is good only until the atlas is cleared or repacked.
 */
#include "platform/ui/draw/painter.hpp"

#include "platform/ui/text/font.hpp"

namespace tresses {
namespace {

constexpr Box kWhole{{0, 0}, {1, 1}};
constexpr Vec2 kQuadCorners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};

glm::u8vec4 Premultiplied(Color color) {
  const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
  return Vec4(Vec3(straight) * straight.a, straight.a) * 255.0f + 0.5f;
}

Vec2 ReadingOf(const Painter::Source& source) {
  // Atlas pixels are already multiplied by alpha, and a render texture is read as if it were too.
  const bool straight = source.texture && !dynamic_cast<const RenderTexture*>(source.texture);
  return {0, straight};
}

/// Where a clock's hand meets the edge of the unit square, `turns` after noon.
Vec2 OnDial(float turns) {
  const float angle = glm::radians(360 * turns);
  const Vec2 hand(std::sin(angle), std::cos(angle));
  // Dividing by the longer component stretches the hand from the circle to the square: an eighth
  // of a turn gives (0.71, 0.71), which becomes the corner (1, 1).
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

Painter::Source Painter::SourceOf(const Asset<Texture>& picture) {
  if (!picture) return {nullptr, _list.atlas.White()};
  const std::optional<Box> place = _list.atlas.PlaceOf(picture);
  return place ? Source{nullptr, *place} : Source{picture.Get(), kWhole};
}

void Painter::DrawPicture(const Box& box, const Source& source, const Box& part, Color color) {
  AddTriangles(kQuadCorners, box, source.texture, {source.place.At(part.min), source.place.At(part.max)},
               color, ReadingOf(source));
}

void Painter::DrawSector(const Box& box, const Source& source, float share, Color color) {
  constexpr float kEighth = 1.0f / 8;
  // The square's corners lie at odd eighths, so within one eighth the edge is straight and one
  // triangle fills it. A share of 0.3 takes three, the last from 0.25 to 0.3; a share of 0 or less
  // draws nothing.
  for (int eighth = 0; static_cast<float>(eighth) * kEighth < Clamp01(share); ++eighth) {
    const float from = static_cast<float>(eighth) * kEighth;
    const Vec2 corners[] = {Vec2(0.5f), OnDial(from), OnDial(std::min(from + kEighth, share))};
    AddTriangles(corners, box, source.texture, source.place, color, ReadingOf(source));
  }
}

void Painter::DrawGlyph(int glyph, Vec2 pen, float size, float thickening, Color color) {
  const std::optional<Box> place = _list.atlas.PlaceOfGlyph(glyph);
  const float pixelsPerEm = size * (glm::length(Vec2(_toScreen[0])) + glm::length(Vec2(_toScreen[1]))) / 2;
  if (!place || pixelsPerEm < 1) return;

  // Coverage rises from 0 to 1 over the one pixel at the edge, and is always 0 where the field ends.
  const float slope = Font::kSpan * pixelsPerEm;
  // Without thickening a sample of `kEdge` gives a coverage of 0.5. The cap at 0 limits how far a
  // glyph can thicken.
  const float offset = std::min(0.5f + thickening * pixelsPerEm - Font::kEdge * slope, 0.0f);
  const Box& bounds = Font::Get().FieldOf(glyph).bounds;
  AddTriangles(kQuadCorners, {pen + bounds.min * size, pen + bounds.max * size}, nullptr, *place, color,
               {slope, offset});
}

void Painter::AddTriangles(std::span<const Vec2> corners, const Box& box, const Texture* texture,
                           const Box& uv, Color color, Vec2 reading) {
  if (box.IsEmpty() || box.Transformed(_toScreen).Within(_look.clip).IsEmpty()) return;
  // Only the last batch can be extended, since joining an earlier one would break the order from
  // back to front.
  if (_list.batches.empty() || _list.batches.back().texture != texture)
    _list.batches.push_back({texture, static_cast<int>(_list.vertices.size()), 0});
  _list.batches.back().vertexCount += static_cast<int>(corners.size());

  const Vec2 reach = _look.clip.Size() / 2.0f;
  CanvasVertex vertex{.clip = {_look.clip.Center(), reach},
                      .clipRadius = std::min({_look.clipRadius, reach.x, reach.y}),
                      .reading = reading,
                      .color = Premultiplied(color * _look.tint)};
  for (const Vec2 corner : corners) {
    vertex.position = TransformPoint(_toScreen, Vec3(box.At(corner), 0));
    // The same fraction picks the point in the box and in the uv, so a sector cuts the picture and
    // does not squeeze it.
    vertex.uv = uv.At(corner);
    _list.vertices.push_back(vertex);
  }
}

}  // namespace tresses
