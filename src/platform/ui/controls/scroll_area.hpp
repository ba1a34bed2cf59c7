#pragma once

#include "platform/ui/controls/control.hpp"
#include "platform/ui/layout/layout_group.hpp"

namespace tresses {

/// Slides its content, a child, along one axis under the finger. The content coasts on when let go, and
/// gives a little and springs back at its ends. Content that fits is placed by its pivot.
/// A press that turns into a scroll is taken away from the control that it began on.
class ScrollArea final : public Control {
 public:
  Ref<Rect> content;
  EAxis axis = EAxis::Horizontal;
  /// Above 0, the content comes to rest on multiples of this distance.
  float snap = 0;

  void Check(const Checker& check) const override;

  /// From 0 at the start (left or top) to 1 at the end.
  float Position() const { return Range() > 0 ? _distance / Range() : 0; }
  /// Also stops it.
  void SetPosition(float fraction) { SetDistance(fraction * Range()); }
  /// The same in canvas units.
  float Distance() const { return _distance; }
  void SetDistance(float distance);
  /// An endless area never stops or springs back.
  void SetEndless(bool endless) { _endless = endless; }

  void PlaceContent();

  REFLECT_DERIVED(ScrollArea, Control, content, axis, snap)

 private:
  friend class Ui;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  /// The pointer went down; true when that stopped a quick movement, and so is a scroll already.
  bool Catch(Vec2 pixel);
  /// The held pointer is at `pixel`; true once it scrolls.
  bool Follow(Vec2 pressedAt, Vec2 pixel);
  void LetGo() { _caught = _dragging = false; }

  /// How far along the axis, towards the content's end, a pointer at `pixel` is.
  float Along(Vec2 pixel) const;
  float Range() const;
  /// How far `distance` lies beyond an end; negative before the start.
  float Overrun(float distance) const;

  float _distance = 0;
  float _velocity = 0;  ///< units per second of real time
  float _finger = 0;    ///< `Along` the last pointer position
  bool _caught = false, _dragging = false, _endless = false;
};

}  // namespace tresses
