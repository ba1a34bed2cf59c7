/*
 * Turns what a finger or a key can do into input calls, with at least one stepped frame after
 * each, so that the game sees one change before the next arrives. A tap is a very short drag, and
 * a drag is a lift, a press and a row of moves. Objects are tapped at the pixel that `Offered`
 * gives for them.
 */
#include "bot/hands.hpp"

#include "platform/host/application.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/ui.hpp"

namespace tresses::bot {
namespace {

constexpr float kTapSeconds = 0.05f;

}  // namespace

void Hands::Wait(float seconds) {
  const double until = Time::RealNow() + seconds - Time::kSlack;
  // The frame comes before the test, so even a wait of 0 runs one frame.
  do {
    _session.Step();
  } while (Time::RealNow() < until);
}

void Hands::Hold(Vec2 pixel) {
  Input::PointerHeld() ? Input::Get().Move(pixel) : Input::Get().Press(pixel);
  _session.Step();
}

void Hands::Lift() {
  if (!Input::PointerHeld()) return;
  Input::Get().Release();
  _session.Step();
}

void Hands::Tap(Vec2 pixel) { Drag(pixel, pixel, kTapSeconds); }

void Hands::Drag(Vec2 from, Vec2 to, float seconds) {
  Lift();
  Hold(from);
  // The step follows the frame time: with 0.05 seconds and frames of 0.02, the shares are 0.4, 0.8
  // and 1.2, which makes three moves. `seconds` must be above 0.
  for (float share = 0; share < 1;) {
    share += Time::RealDelta() / seconds;
    Hold(Lerp(from, to, share));
  }
  Lift();
}

void Hands::PressBack() {
  Input::Get().PressKey(EKey::Escape);
  _session.Step();
}

void Hands::LoseFocus() {
  Input::Get().LoseFocus();
  _session.Step();
}

bool Hands::TapIfOffered(const SceneObject& button) {
  const std::optional<Vec2> pixel = Offered(button);
  if (pixel) Tap(*pixel);
  return pixel.has_value();
}

bool Hands::TapIfOffered(std::string_view componentType) {
  const SceneObject* button = FindOffered(componentType);
  return button && TapIfOffered(*button);
}

const SceneObject* FindOffered(std::string_view componentType) {
  const RegisteredType* type = Registry::Find(componentType);
  // An unknown name fails instead of giving null, which callers take for "not offered now".
  if (!type) Fail("there is no component type {}", componentType);
  for (const Ref<Control>& control : Scenes::FindAll<Control>()) {
    for (const auto& component : control->Owner().Components()) {
      const Component& part = *component;
      // Compares the exact dynamic type, so a component of a derived type does not match.
      if (typeid(part) == type->id && Offered(control->Owner())) return &control->Owner();
    }
  }
  return nullptr;
}

Vec2 OnScreen(float x, float y) { return Vec2(x, y) * Screen::Size(); }

Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }

}  // namespace tresses::bot
