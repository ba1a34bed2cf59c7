/*
 * Rebuilds the frame's triangles by walking each canvas from parent to child, so that what comes
 * later lies over what came before. The look is passed by value: what an object changes in it
 * reaches its descendants but not its siblings.
 */
#include "platform/ui/draw/canvas_draw_list.hpp"

#include "platform/core/roster.hpp"
#include "platform/host/application.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/draw/painter.hpp"

namespace tresses {
namespace {

// Half a step of an 8-bit channel; a fainter tint would round to an alpha of 0.
constexpr float kLeastAlpha = 0.5f / 255;

template <class Visit>
void ForEachElement(const SceneObject& object, Visit visit) {
  for (const auto& component : object.Components()) {
    auto* element = component->IsLive() ? dynamic_cast<Element*>(component.get()) : nullptr;
    if (element) visit(*element);
  }
}

void PaintTree(const SceneObject& object, Look look, Box bounds, CanvasDrawList& list) {
  if (!object.IsActiveSelf() || Vec2(object.LocalScale()) == Vec2(0)) return;
  // All elements restyle before any paints, so a group or mask counts wherever it stands among the
  // components.
  ForEachElement(object, [&](const Element& element) { element.Restyle(look); });
  if (look.tint.a < kLeastAlpha || look.clip.IsEmpty()) return;

  if (const auto* rect = object.Get<Rect>()) bounds = rect->Bounds();
  Painter painter(list, look, look.warp * object.LocalToWorld());
  ForEachElement(object, [&](Element& element) {
    try {
      element.Paint(painter, bounds);
    } catch (const std::exception& failure) {
      // A damaged picture is reported once, not in every frame.
      Log::Error("{}: {}", object.Path(), failure.what());
      element.SetEnabled(false);
    }
  });
  for (const auto& child : object.Children()) PaintTree(*child, look, bounds, list);
}

void PaintCanvases(CanvasDrawList& list) {
  list.vertices.clear();
  list.batches.clear();
  const Look plain{.clip = Box{Vec2(0), Screen::Size()}.Grown(1)};
  Roster<Canvas>::ForEach(
      [&](const Canvas& canvas) { PaintTree(canvas.Owner(), plain, canvas.Bounds(), list); });
}

}  // namespace

void CanvasDrawList::Collect() {
  PaintCanvases(*this);
  if (!atlas.TakeOverflow()) return;
  // A repack voids the places that the first pass wrote into its vertices, so everything is
  // painted again.
  atlas.Repack();
  PaintCanvases(*this);
  // What finds no room even now would otherwise leave the flag set and cause a repack in the next
  // frame too.
  atlas.TakeOverflow();
  atlas.EndRepack();
}

}  // namespace tresses
