/*
 * Finds the pixel at which a button can be tapped, testing usability, then accumulated opacity and
 * scale, then what lies at its centre.
 */
#include "platform/ui/controls/offered.hpp"

#include "platform/host/application.hpp"
#include "platform/ui/ui.hpp"

namespace tresses {
namespace {

/// A button that is still fading or growing in is not there yet.
constexpr float kLeastOpacity = 0.9f;
constexpr float kLeastScale = 0.8f;

bool IsPlainToSee(const SceneObject& button) {
  float opacity = 1, scale = 1;
  // The object without a parent is left out, so a root's own scale does not count. Factors
  // multiply: groups at 0.95 and 0.9 give 0.855, too faint.
  for (const SceneObject* object = &button; object->Parent(); object = object->Parent()) {
    if (const auto* group = object->Get<CanvasGroup>()) opacity *= group->alpha;
    scale *= std::abs(object->LocalScale().x);
  }
  return opacity >= kLeastOpacity && scale >= kLeastScale;
}

}  // namespace

std::optional<Vec2> Offered(const SceneObject& button) {
  const auto* control = button.Get<Control>();
  if (!control || !control->IsUsable() || !IsPlainToSee(button)) return std::nullopt;
  const Vec2 pixel = ScreenBoundsOf(button).Center();
  const bool onScreen = pixel == glm::clamp(pixel, Vec2(0), Screen::Size());
  return onScreen && Ui::At(pixel) == &button ? std::optional(pixel) : std::nullopt;
}

}  // namespace tresses
