/*
 * Centres and scales the canvas object to the screen, derives the screen and safe bounds in canvas
 * units, and places the rectangles below again only when those bounds change.
 */
#include "platform/ui/canvas.hpp"

#include "platform/core/roster.hpp"
#include "platform/host/application.hpp"
#include "platform/ui/layout/rect.hpp"

namespace tresses {

REGISTER_TYPE(Canvas);

void Canvas::Check(const Checker& check) const {
  check.That(referenceSize.x > 0 && referenceSize.y > 0, "referenceSize", "it must be above 0");
  check.That(!Owner().Get<Rect>(), "", "a canvas takes its size from the screen, and cannot have a Rect");
}

void Canvas::OnEnabled() { Roster<Canvas>::Join(*this); }

void Canvas::OnDisabled() { Roster<Canvas>::Leave(*this); }

void Canvas::FitScreen() {
  const Box screen{Vec2(0), Screen::Size()};
  const Vec4 insets = Screen::SafeInsets();
  // Without any room the scale could be 0, by which the bounds are divided below; the last fit
  // stays.
  if (screen.Inset(insets).IsEmpty()) return;  // minimised

  const Vec2 room = screen.Inset(insets).Size() / referenceSize;
  // A safe area of 1080 by 2400 over 540 by 960 allows 2 and 2.5; taking 2 fits both axes.
  _scale = std::min(room.x, room.y);
  Owner().SetPosition(Vec3(screen.Center(), 0));
  Owner().SetRotation(kNoRotation);
  Owner().SetLocalScale(_scale);

  const Box bounds{-screen.Center() / _scale, screen.Center() / _scale};
  const Box safeBounds = bounds.Inset(insets / _scale);
  if (bounds == _bounds && safeBounds == _safeBounds) return;
  _bounds = bounds;
  _safeBounds = safeBounds;
  Rect::PlaceBelow(Owner());
}

}  // namespace tresses
