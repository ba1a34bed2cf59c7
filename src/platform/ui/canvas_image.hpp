#pragma once

#include "platform/render/texture.hpp"
#include "platform/ui/element.hpp"

namespace tresses {

/// How a picture takes a rectangle of another shape: distorted, whole, or cropped.
REFLECTED_ENUM(EImageFit, Stretch, Contain, Cover)

/// The edge from which a partly filled image grows. `Clock` sweeps round from the top, and ignores borders.
REFLECTED_ENUM(EFillOrigin, Left, Right, Bottom, Top, Clock)

/// A picture or render texture in an interface object's rectangle; without one, a plain colour.
/// Its own measures are canvas units, of which a picture has one for every two pixels.
class CanvasImage final : public Element {
 public:
  static constexpr float kPixelsPerUnit = 2;

  Optional<Asset<Texture>> picture;
  Color color;
  EImageFit fit = EImageFit::Stretch;
  /// Left, bottom, right, top: the edges of the picture that keep their size while its middle stretches.
  /// Borders along one axis alone scale with the other, so round ends stay round.
  Vec4 borders{0};
  /// How far the picture reaches beyond the rectangle on every side: the room for its shadow.
  float margin = 0;
  /// The share that shows, from 0 to 1. An image with borders gets shorter; any other is cut off.
  float fillAmount = 1;
  EFillOrigin fillOrigin = EFillOrigin::Left;
  /// Keeps the pointer from what lies behind, as a panel does.
  bool blocksPointer = false;

  void Paint(Painter& painter, const Box& bounds) override;
  bool CatchesPointer() const override { return blocksPointer && IsEnabled(); }

  REFLECT(CanvasImage, picture, color, fit, borders, margin, fillAmount, fillOrigin, blocksPointer)

 private:
  void PaintWhole(Painter& painter, const Box& room) const;
  void PaintSliced(Painter& painter, const Box& body) const;
};

}  // namespace tresses
