#include "bot/hands.hpp"

#include "platform/host/application.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/ui.hpp"

namespace tresses::bot {
namespace {

constexpr float kTapSeconds = 0.05f;
/// A button that is still fading or growing in is not there yet.
constexpr float kLeastOpacity = 0.9f;
constexpr float kLeastScale = 0.8f;

bool IsPlainToSee(const SceneObject& button) {
  float opacity = 1, scale = 1;
  for (const SceneObject* object = &button; object->Parent(); object = object->Parent()) {
    if (const auto* group = object->Get<CanvasGroup>()) opacity *= group->alpha;
    scale *= std::abs(object->LocalScale().x);
  }
  return opacity >= kLeastOpacity && scale >= kLeastScale;
}

}  // namespace

void Hands::Wait(float seconds) {
  const double until = Time::RealNow() + seconds - Time::kSlack;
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

std::optional<Vec2> Offered(const SceneObject& button) {
  const auto* control = button.Get<Control>();
  if (!control || !control->IsUsable() || !IsPlainToSee(button)) return std::nullopt;
  const Vec2 pixel = ScreenBoundsOf(button).Center();
  const bool onScreen = pixel == glm::clamp(pixel, Vec2(0), Screen::Size());
  return onScreen && Ui::At(pixel) == &button ? std::optional(pixel) : std::nullopt;
}

const SceneObject* FindOffered(std::string_view componentType) {
  const RegisteredType* type = Registry::Find(componentType);
  if (!type) Fail("there is no component type {}", componentType);
  for (const Ref<Control>& control : Scenes::FindAll<Control>()) {
    for (const auto& component : control->Owner().Components()) {
      const Component& part = *component;
      if (typeid(part) == type->id && Offered(control->Owner())) return &control->Owner();
    }
  }
  return nullptr;
}

Vec2 OnScreen(float x, float y) { return Vec2(x, y) * Screen::Size(); }

Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }

}  // namespace tresses::bot
