#pragma once

#include "platform/scene/component.hpp"
#include "platform/ui/box.hpp"

namespace tresses {

/// The root of an interface. It places and scales its object so that world positions below it are screen
/// pixels, and so that the reference size always fits: any other shape of screen only adds room.
/// Later objects are drawn over earlier ones, and get the pointer first.
class Canvas final : public Component {
 public:
  Vec2 referenceSize{540, 960};

  void Construct() { FitScreen(); }
  void Check(const Checker& check) const override;

  /// Pixels per canvas unit.
  float Scale() const { return _scale; }
  /// In canvas units.
  Vec2 Size() const { return _bounds.Size(); }
  /// The screen, around its centre, in canvas units.
  const Box& Bounds() const { return _bounds; }
  const Box& SafeBounds() const { return _safeBounds; }

  void FitScreen();

  REFLECT(Canvas, referenceSize)

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Box _bounds, _safeBounds;
  float _scale = 1;
};

}  // namespace tresses
