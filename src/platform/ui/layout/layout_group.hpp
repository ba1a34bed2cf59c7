#pragma once

#include "platform/ui/layout/rect.hpp"

namespace tresses {

REFLECTED_ENUM(EAxis, Horizontal, Vertical)

inline int IndexOf(EAxis axis) { return axis == EAxis::Horizontal ? 0 : 1; }
/// The way in which one reads: rightwards or downwards.
inline Vec2 DirectionOf(EAxis axis) { return axis == EAxis::Horizontal ? Vec2(1, 0) : Vec2(0, -1); }

/// Visits the active children that have a rectangle of their own.
template <class Visit>
void ForEachItem(const SceneObject& parent, Visit&& visit) {
  for (const auto& child : parent.Children()) {
    Rect* item = child->IsActiveSelf() ? child->Get<Rect>() : nullptr;
    if (item) visit(*item);
  }
}

/// Stands its items in a row or a column, at their own sizes. An item's position and scale stay the game's:
/// the position counts from its place in the line, and the scale takes no room. Switched off, it leaves
/// them standing.
class LayoutGroup final : public Component {
 public:
  EAxis axis = EAxis::Horizontal;
  float spacing = 0;
  /// Free room before the first item and after the last.
  float padding = 0;
  /// Where the line stands in any room that is left over, from the lower left.
  Vec2 align{0.5f};
  /// Makes the object's own rectangle as long as the line.
  bool fit = false;

  void Check(const Checker& check) const override;

  /// True when that changed the object's own size.
  bool Arrange();

  REFLECT(LayoutGroup, axis, spacing, padding, align, fit)

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool Fit(float length);
};

}  // namespace tresses
