/*
 * Draws a button's sinking and springing back from one timestamp, which a press and every held
 * frame with the pointer over it renew. `Depth` turns its age into a damped swing, and `Restyle`
 * applies that to tint and warp.
 */
#include "platform/ui/controls/button.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/host/input.hpp"

namespace tresses {
namespace {

constexpr float kSpringSeconds = 0.45f;
constexpr float kSpringDamping = 11;    // per second
constexpr float kSpringFrequency = 24;  // radians per second
constexpr Color kPressedTint{0.92f, 0.9f, 0.94f, 1};

}  // namespace

REGISTER_TYPE(Button);
REGISTER_TYPE(Toggle);

void Button::OnPress(Vec2) { _lastPressed = Time::RealNow(); }

void Button::OnFrame() {
  if (IsHeld() && CoversPixel(Owner(), Input::PointerPosition())) _lastPressed = Time::RealNow();
}

float Button::Depth() const {
  const auto since = static_cast<float>(Time::RealNow() - _lastPressed);
  // A fresh press gives 1; after 0.13 seconds it is about -0.24, so the button briefly outgrows
  // its size.
  return since < kSpringSeconds ? std::exp(-kSpringDamping * since) * std::cos(kSpringFrequency * since) : 0;
}

void Button::Restyle(Look& look) const {
  if (!interactable) look.tint = look.tint * inertTint;
  const float depth = Depth();
  if (depth == 0) return;

  look.tint = look.tint * Lerp(kWhite, kPressedTint, depth);
  const Vec3 center(ScreenBoundsOf(Owner()).Center(), 0);
  const Vec3 scale(LerpUnclamped(1.0f, pressedScale, depth));
  // The rightmost step applies first: the centre moves to the origin, is scaled there and moves
  // back.
  look.warp = glm::translate(glm::scale(glm::translate(look.warp, center), scale), -center);
}

void Toggle::SetOn(bool on) {
  if (on == isOn) return;
  SetOnWithoutNotice(on);
  OnValueChanged.Raise(on);
}

void Toggle::SetOnWithoutNotice(bool on) {
  isOn = on;
  if (onView) onView->SetActive(on);
  if (offView) offView->SetActive(!on);
}

void Toggle::Click() {
  // The state changes first, so click listeners already see the new one.
  SetOn(!isOn);
  Button::Click();
}

}  // namespace tresses
