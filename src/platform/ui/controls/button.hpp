#pragma once

#include "platform/ui/controls/control.hpp"

namespace tresses {

/// Clicks when a press that began on it is released on it. It sinks under the finger and springs back;
/// that is only drawn so, and the transform stays the game's.
class Button : public Control {
 public:
  Event<> OnClick;

  float pressedScale = 0.92f;
  /// While its own `interactable` is false.
  Color inertTint{0.78f, 0.76f, 0.82f, 1};

  void Click() override { OnClick.Raise(); }
  void Restyle(Look& look) const override;

  REFLECT_DERIVED(Button, Control, pressedScale, inertTint)

 private:
  void OnFrame() override;
  void OnPress(Vec2 pixel) override;

  /// 1 when fully pressed; it swings below 0 on the way back.
  float Depth() const;

  double _lastPressed = -1e9;  ///< real time
};

/// A button that every click switches on or off.
class Toggle final : public Button {
 public:
  Event<bool> OnValueChanged;

  /// Content sets it; code goes through `SetOn`.
  bool isOn = false;
  /// Each is active only in its state.
  Optional<Ref<SceneObject>> onView, offView;

  void SetOn(bool on);
  void SetOnWithoutNotice(bool on);
  void Click() override;

  REFLECT_DERIVED(Toggle, Button, isOn, onView, offView)

 private:
  void OnCreated() override { SetOnWithoutNotice(isOn); }
};

}  // namespace tresses
