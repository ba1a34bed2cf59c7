/*
 * Finds the object under the pointer, carries a press through to its controls, and lays out the
 * canvases. A press picks an object and gathers its usable controls, which then hear of moves
 * until the release. A scroll area around them can claim the press, which lets them go without a
 * click. The state of the press lives on between calls of `RoutePointer`.
 */
#include "platform/ui/ui.hpp"

#include "platform/core/roster.hpp"
#include "platform/host/input.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/controls/carousel.hpp"
#include "platform/ui/layout/layout_group.hpp"

namespace tresses {
namespace {

/// Each level of groups that fit their children takes a pass of its own.
constexpr int kMostLayoutPasses = 8;
constexpr size_t kControlsOnAnObject = 8;

// Searches depth first, the last child first and the object itself after its children, so later
// siblings cover earlier ones and children cover their parent.
SceneObject* Pick(SceneObject& object, Vec2 pixel) {
  if (!object.IsActiveSelf()) return nullptr;
  bool catches = false;
  for (const auto& component : object.Components()) {
    const auto* element = dynamic_cast<const Element*>(component.get());
    if (!element) continue;
    // Shuts out the whole subtree, not just this object.
    if (element->IsEnabled() && !element->AdmitsPointer(pixel)) return nullptr;
    catches |= element->CatchesPointer();
  }
  const auto children = object.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (SceneObject* found = Pick(**child, pixel)) return found;
  }
  // Only here does the object's own rectangle count, so children that reach beyond it can still be
  // hit.
  return catches && CoversPixel(object, pixel) ? &object : nullptr;
}

}  // namespace

// Room for all the controls of the object pressed, so that a press does not allocate.
Ui::Ui() { _controls.reserve(kControlsOnAnObject); }

SceneObject* Ui::At(Vec2 pixel) {
  SceneObject* topmost = nullptr;
  Roster<Canvas>::ForEach([&](Canvas& canvas) {
    // No early exit: a canvas that comes later in the roster wins over those before it.
    if (SceneObject* found = Pick(canvas.Owner(), pixel)) topmost = found;
  });
  return topmost;
}

void Ui::Layout() {
  // Canvases come first, since groups work within their sizes; scroll areas and carousels follow
  // once the groups have settled.
  Roster<Canvas>::ForEach([](Canvas& canvas) { canvas.FitScreen(); });
  bool resized = true;
  for (int pass = 0; resized && pass < kMostLayoutPasses; ++pass) {
    resized = false;
    // `|=` does not short-circuit, so every group is arranged in each pass, even after one has
    // reported a new size.
    Roster<LayoutGroup>::ForEach([&](LayoutGroup& group) { resized |= group.Arrange(); });
  }
  Roster<ScrollArea>::ForEach([](ScrollArea& area) { area.Guard([&] { area.PlaceContent(); }); });
  Roster<Carousel>::ForEach([](Carousel& carousel) { carousel.Guard([&] { carousel.Wrap(); }); });
}

void Ui::RoutePointer() {
  const Vec2 pixel = Input::PointerPosition();
  if (Input::PointerPressed()) {
    Press(pixel);
  } else if (Input::PointerHeld()) {
    Hold(pixel);
  } else if (Input::PointerReleased()) {
    Release(pixel);
  } else {
    // Reached only in a frame without press, hold or release, so `HasPointer` still holds in the
    // frame of the release.
    _hasPointer = false;
  }
  _lastPixel = pixel;
}

void Ui::Press(Vec2 pixel) {
  _pressed = At(pixel);
  _pressedAt = pixel;
  _hasPointer = static_cast<bool>(_pressed);
  if (!_pressed) return;

  ScrollArea* area = _pressed->GetInParents<ScrollArea>();
  _scrollArea = area && area->IsUsable() ? area : nullptr;
  // A press that stops a list in full flight was not meant for the item that happened to pass by.
  if (_scrollArea && _scrollArea->Catch(pixel)) return;

  for (const auto& component : _pressed->Components()) {
    auto* control = dynamic_cast<Control*>(component.get());
    if (control && control->IsUsable()) _controls.emplace_back(control);
  }
  for (const Ref<Control>& control : _controls) {
    control->_held = true;
    control->OnPress(pixel);
  }
}

void Ui::Hold(Vec2 pixel) {
  // Once the area claims the press, the list of controls is empty, and the loop below has nobody
  // to tell for the rest of it.
  if (_scrollArea && _scrollArea->Follow(_pressedAt, pixel)) LetControlsGo(pixel, false);
  if (pixel == _lastPixel) return;
  for (const Ref<Control>& control : _controls) {
    if (control && control->IsUsable()) control->OnMove(pixel);
  }
}

void Ui::Release(Vec2 pixel) {
  // A flick quicker than a frame arrives together with its release.
  if (pixel != _lastPixel) Hold(pixel);
  if (_scrollArea) _scrollArea->LetGo();
  _scrollArea = nullptr;
  // The lookup runs before any control hears of the release, so a handler that closes a window
  // cannot change whether this was a click.
  LetControlsGo(pixel, !Input::PointerCancelled() && !_controls.empty() && At(pixel) == _pressed.Get());
}

void Ui::LetControlsGo(Vec2 pixel, bool click) {
  for (const Ref<Control>& control : _controls) {
    // A handler called earlier in this loop may have destroyed this control.
    if (!control) continue;
    control->_held = false;
    // An enabled control hears of the release even if it has become unusable since the press; the
    // click demands that it is still usable.
    if (control->IsEnabled()) control->OnRelease(pixel);
    if (click && control->IsUsable()) control->Click();
  }
  _controls.clear();
}

}  // namespace tresses
