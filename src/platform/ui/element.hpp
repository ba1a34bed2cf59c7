#pragma once

#include "platform/ui/layout/rect.hpp"

namespace tresses {

class Painter;

/// How an object's drawing is changed by it and by all above it.
struct Look {
  Color tint;
  Mat4 warp{1};  ///< applied after the transform, which it leaves to the game
  Box clip;      ///< pixels
  float clipRadius = 0;
};

/// A component that has a say in how an interface object looks, or in where the pointer lands.
class Element : public Component {
 public:
  /// Changes the look of the object and of all below it.
  virtual void Restyle(Look& /*look*/) const {}
  /// `bounds` is the object's rectangle.
  virtual void Paint(Painter& /*painter*/, const Box& /*bounds*/) {}

  /// Whether the pointer stops at the object's rectangle.
  virtual bool CatchesPointer() const { return false; }
  /// Whether the pointer at `pixel` can reach the object and those below it.
  virtual bool AdmitsPointer(Vec2 /*pixel*/) const { return true; }
};

/// Whether the object's rectangle, turned and scaled as it is, holds `pixel`.
bool CoversPixel(const SceneObject& object, Vec2 pixel);

/// Fades an object and all below it, and switches their input. At opacity 0 they are not even visited for
/// drawing, but they still take the pointer if the flags say so.
class CanvasGroup final : public Element {
 public:
  float alpha = 1;
  /// When false the controls below ignore the pointer.
  bool interactable = true;
  /// When false the pointer passes through to what lies behind.
  bool blocksPointer = true;

  void SetInput(bool on) { interactable = blocksPointer = on; }
  /// Wholly there, or wholly gone.
  void SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    SetInput(shown);
  }

  void Restyle(Look& look) const override { look.tint.a *= Clamp01(alpha); }
  bool AdmitsPointer(Vec2) const override { return blocksPointer; }

  REFLECT(CanvasGroup, alpha, interactable, blocksPointer)
};

/// Cuts an object and all below it to its rectangle, for the eye and for the pointer. It does not turn.
class Mask final : public Element {
 public:
  float radius = 0;  ///< of the corners

  void Restyle(Look& look) const override;
  bool AdmitsPointer(Vec2 pixel) const override { return CoversPixel(Owner(), pixel); }

  REFLECT(Mask, radius)
};

}  // namespace tresses
