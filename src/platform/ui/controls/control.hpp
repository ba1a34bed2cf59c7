#pragma once

#include "platform/ui/element.hpp"

namespace tresses {

/// An element that answers the pointer anywhere in its object's rectangle. One that cannot be used still
/// keeps the pointer from what lies behind.
class Control : public Element {
 public:
  bool interactable = true;

  /// Whether it is interactable, and so are all the canvas groups around it.
  bool IsInteractable() const;
  bool IsUsable() const { return IsLive() && IsInteractable(); }
  /// Whether a press that began on it goes on.
  bool IsHeld() const { return _held; }

  /// Does what a tap does, whether the control is usable or not.
  virtual void Click() {}

  bool CatchesPointer() const override { return true; }

  REFLECT(Control, interactable)

 private:
  friend class Ui;

  virtual void OnPress(Vec2 /*pixel*/) {}
  virtual void OnMove(Vec2 /*pixel*/) {}
  /// The press is over, for whatever reason.
  virtual void OnRelease(Vec2 /*pixel*/) {}

  bool _held = false;
};

/// Reports the raw pointer. Positions are pixels.
class PointerTrigger final : public Control {
 public:
  Event<Vec2> OnPointerDown;
  /// Whenever the held pointer has moved, inside the rectangle or not.
  Event<Vec2> OnDrag;
  /// Follows every `OnPointerDown`, wherever and however the press ends, unless the trigger was disabled.
  Event<Vec2> OnPointerUp;

  REFLECT_DERIVED(PointerTrigger, Control)

 private:
  void OnPress(Vec2 pixel) override { OnPointerDown.Raise(pixel); }
  void OnMove(Vec2 pixel) override { OnDrag.Raise(pixel); }
  void OnRelease(Vec2 pixel) override { OnPointerUp.Raise(pixel); }
};

}  // namespace tresses
