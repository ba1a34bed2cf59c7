/*
 * Paints a picture or plain colour in one of three ways: as a sector for a clock fill, as nine
 * pieces when it has borders, or else as one piece. The last two shorten a box by the fill amount
 * and pass the painter that box with the matching part of the picture, in fractions of its size.
 */
#include "platform/ui/canvas_image.hpp"

#include "platform/ui/draw/painter.hpp"

namespace tresses {
namespace {

Box Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

/// The share `amount` of `box` that lies at `origin`.
Box Filled(Box box, EFillOrigin origin, float amount) {
  const Vec2 missing = box.Size() * (1 - Clamp01(amount));
  switch (origin) {
    case EFillOrigin::Left: box.max.x -= missing.x; break;
    case EFillOrigin::Right: box.min.x += missing.x; break;
    case EFillOrigin::Bottom: box.max.y -= missing.y; break;
    case EFillOrigin::Top: box.min.y += missing.y; break;
    case EFillOrigin::Clock: break;
  }
  return box;
}

}  // namespace

REGISTER_TYPE(CanvasImage);

void CanvasImage::Paint(Painter& painter, const Box& bounds) {
  if (color.a <= 0 || fillAmount <= 0 || bounds.IsEmpty()) return;
  if (fillOrigin == EFillOrigin::Clock) {
    painter.DrawSector(bounds.Grown(margin), painter.SourceOf(picture), fillAmount, color);
  } else if (picture && borders != Vec4(0)) {
    PaintSliced(painter, bounds);
  } else {
    PaintWhole(painter, bounds.Grown(margin));
  }
}

void CanvasImage::PaintWhole(Painter& painter, const Box& room) const {
  Box whole = room;
  if (picture && fit != EImageFit::Stretch) {
    const Vec2 pixels = picture->Size();
    const Vec2 scale = room.Size() / pixels;
    // Contain takes the smaller scale and Cover the larger. A 100 by 50 picture in a 200 by 200
    // room has scales 2 and 4, so it becomes 200 by 100 or 400 by 200.
    const bool byWidth = (scale.x < scale.y) == (fit == EImageFit::Contain);
    whole = Around(room.Center(), pixels * (byWidth ? scale.x : scale.y));
  }
  const Box shown = Filled(whole.Within(room), fillOrigin, fillAmount);
  // What was cut off the box is cut off the picture too: the 400 wide cover above shows from 0.25
  // to 0.75.
  const Box part{(shown.min - whole.min) / whole.Size(), (shown.max - whole.min) / whole.Size()};
  painter.DrawPicture(shown, painter.SourceOf(picture), part, color);
}

void CanvasImage::PaintSliced(Painter& painter, const Box& body) const {
  const Vec2 natural = Vec2(picture->Size()) / kPixelsPerUnit;
  const Vec2 low(borders.x, borders.y), high(borders.z, borders.w);

  // Borders that have too little room shrink evenly, with the shadow, so that corners keep their shape.
  const Vec2 fixed = low + high - 2 * margin;
  const Vec2 stretch = body.Size() / (natural - 2 * margin);
  // With side borders only, a body twice as high as the picture doubles the width of its ends.
  float scale = low.y + high.y == 0 ? stretch.y : low.x + high.x == 0 ? stretch.x : 1;
  for (int axis = 0; axis < 2; ++axis) {
    // Margins wider than the borders leave nothing fixed, and so set no limit.
    if (fixed[axis] > 0) scale = std::min(scale, body.Size()[axis] / fixed[axis]);
  }

  // Filling shortens only the middle, so even the least amount shows as both ends, whole.
  const int along = fillOrigin == EFillOrigin::Left || fillOrigin == EFillOrigin::Right ? 0 : 1;
  // Ends that take 40 of 100 units make the least share 0.4; a fill of 0.5 then shows 0.7 of the
  // length.
  const float least = std::max(fixed[along], 0.0f) * scale / body.Size()[along];
  const Box box = Filled(body, fillOrigin, Lerp(least, 1.0f, fillAmount)).Grown(margin * scale);
  // Borders are measured from the picture's outer edge, margin included, so the cuts start from
  // the grown box.
  const Vec2 cuts[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
  const Vec2 parts[] = {Vec2(0), low / natural, 1.0f - high / natural, Vec2(1)};
  const Painter::Source source = painter.SourceOf(picture);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.DrawPicture({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, source,
                          {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}, color);
    }
  }
}

}  // namespace tresses
