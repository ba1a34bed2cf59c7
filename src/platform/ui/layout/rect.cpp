/*
 * Works out rectangles from anchor, size and pivot, and shifts transforms along when the anchor
 * point moves. `Place` reads the surroundings, which must be up to date, and then places what lies
 * below, so changes run from parents to children. The local position is the sum of `_anchorPoint`
 * and the game's own offset, so the two must change together.
 */
#include "platform/ui/layout/rect.hpp"

#include "platform/ui/canvas.hpp"

namespace tresses {
namespace {

constexpr std::pair<std::string_view, Anchor> kNamedAnchors[] = {
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillWidth", {{0, 0.5f}, {1, 0.5f}}},
    {"FillHeight", {{0.5f, 0}, {0.5f, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
};

}  // namespace

REGISTER_TYPE(Rect);

void Codec<Anchor>::Read(const Reader& reader, Anchor& value) {
  if (reader.Value().As<Json::Items>()) {
    const auto corners = reader.As<Vec4>();
    value = {{corners.x, corners.y}, {corners.z, corners.w}};
    return;
  }
  std::string names = "four fractions or one of";
  for (const auto& [name, anchor] : kNamedAnchors) {
    if (name == reader.Text()) {
      value = anchor;
      return;
    }
    names.append(" ").append(name);
  }
  reader.FailExpecting(names);
}

Json Codec<Anchor>::Write(const Anchor& value) {
  // Only an exact match is written as a name; other anchors become four numbers.
  for (const auto& [name, anchor] : kNamedAnchors) {
    if (anchor == value) return std::string(name);
  }
  return Codec<Vec4>::Write(Vec4(value.min, value.max));
}

void Rect::SetSize(Vec2 newSize) {
  if (newSize == Size()) return;
  // Only the part beyond the stretch is stored: a width of 160 across a full stretch of 200 gives
  // -40.
  size = newSize - Surroundings().Size() * (anchor.max - anchor.min);
  Place();
}

void Rect::SetAnchor(Anchor newAnchor) {
  anchor = newAnchor;
  Place();
}

void Rect::SetAnchoredPosition(Vec2 position) {
  Owner().SetLocalPosition(Vec3(_anchorPoint + position, Owner().LocalPosition().z));
}

void Rect::SetSlot(Vec2 slot) {
  // Must come before the slot is set: on a new parent it drops the old slot, and it would drop
  // this one if it ran later.
  FollowParent();
  _slot = slot;
  MoveAnchorPoint(slot);
}

void Rect::MoveAnchorPoint(Vec2 point) {
  // Moving by the difference keeps the game's offset: when the anchor point goes from 100 to 150,
  // a position of 110 becomes 160. At first the anchor point is 0, so the position from content
  // counts as offset.
  Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(point - _anchorPoint, 0));
  _anchorPoint = point;
}

/// Whoever gave the object another parent has also chosen its position there, so that stays.
void Rect::FollowParent() {
  const Handle parent = Owner().Parent() ? Owner().Parent()->GetHandle() : Handle{};
  if (_parent && *_parent != parent) {
    _slot.reset();
    // Takes the new anchor point without moving the object, so the shift that `Place` makes next
    // comes to nothing.
    _anchorPoint = Surroundings().At(glm::mix(anchor.min, anchor.max, pivot));
  }
  _parent = parent;
}

void Rect::Place() {
  FollowParent();
  const Box around = Surroundings();
  const Box held{around.At(anchor.min), around.At(anchor.max)};
  MoveAnchorPoint(_slot.value_or(held.At(pivot)));
  const Vec2 extent = held.Size() + size;
  const Box bounds{-pivot * extent, (1.0f - pivot) * extent};
  // Unchanged bounds normally spare the descendants. A rectangle held by the screen or safe area
  // goes on regardless, since children anchored there too depend on its anchor point, which may
  // have moved.
  if (std::exchange(_bounds, bounds) != bounds || area != EArea::Parent) PlaceBelow(Owner());
}

void Rect::PlaceBelow(const SceneObject& object) {
  for (const auto& child : object.Children()) {
    if (auto* rect = child->Get<Rect>()) {
      rect->Place();
    } else {
      // An object without a rectangle passes its parent's on, so those below it may be affected
      // too.
      PlaceBelow(*child);
    }
  }
}

Box Rect::Surroundings() const {
  const SceneObject* parent = Owner().Parent();
  if (!parent) return {};
  if (area == EArea::Parent) return BoundsOf(*parent);

  // Only anchors count on the way up, so that a window that slides or grows takes its parts along.
  Vec2 origin{0};
  // Expresses the canvas area in the parent's space: under a window whose anchor point is (100, 0)
  // it moves by (-100, 0). The canvas is looked for first, so a rectangle on the same object is
  // not subtracted.
  for (; parent; parent = parent->Parent()) {
    if (const auto* canvas = parent->Get<Canvas>())
      return (area == EArea::Safe ? canvas->SafeBounds() : canvas->Bounds()).Moved(-origin);
    if (const auto* rect = parent->Get<Rect>()) origin += rect->_anchorPoint;
  }
  return {};
}

Box BoundsOf(const SceneObject& object) {
  if (const auto* rect = object.Get<Rect>()) return rect->Bounds();
  if (const auto* canvas = object.Get<Canvas>()) return canvas->Bounds();
  return object.Parent() ? BoundsOf(*object.Parent()) : Box{};
}

}  // namespace tresses
