#pragma once

#include <optional>

#include "platform/scene/component.hpp"
#include "platform/ui/box.hpp"

namespace tresses {

/// Where a rectangle holds on to the area around it, in fractions of that area. Where `min` and `max` differ
/// it stretches. Content gives [minX, minY, maxX, maxY] or a name: Center, Top, Bottom, Left, Right, TopLeft,
/// TopRight, BottomLeft, BottomRight, Fill, FillWidth, FillHeight, FillTop, FillBottom, FillLeft, FillRight.
struct Anchor {
  Vec2 min{0.5f}, max{0.5f};

  friend bool operator==(const Anchor&, const Anchor&) = default;
};
DECLARE_CODEC(Anchor);

/// What a rectangle is anchored in. `Safe` is the screen short of its notches. It and `Screen` are for
/// windows and their direct children.
REFLECTED_ENUM(EArea, Parent, Safe, Screen)

/// The rectangle of an interface object, in canvas units. An object without one has its parent's.
///
/// The object's position in content counts from the anchor. After that the transform is the game's to set and
/// tween: when the anchor moves, as on a resize, the object is only shifted along with it.
class Rect final : public Component {
 public:
  // Content sets these; code goes through the setters, which move all that depends on them.
  Anchor anchor;
  /// Along an axis that stretches it is added to the stretch, so -40 leaves 20 free at either end.
  Vec2 size{0};
  /// Where the object's origin lies in the rectangle.
  Vec2 pivot{0.5f};
  EArea area = EArea::Parent;

  /// Injection reaches inactive objects too, parents first, so every created step finds all in place.
  void Construct() { Place(); }

  /// Around the object's origin.
  const Box& Bounds() const { return _bounds; }
  /// With any stretch.
  Vec2 Size() const { return _bounds.Size(); }
  void SetSize(Vec2 newSize);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }
  /// Keeps the anchored position.
  void SetAnchor(Anchor newAnchor);

  /// From the anchor to the pivot.
  Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - _anchorPoint; }
  void SetAnchoredPosition(Vec2 position);

  /// A point of the parent that stands in for the anchor: how groups and scroll areas arrange things.
  Vec2 Slot() const { return _anchorPoint; }
  void SetSlot(Vec2 slot);

  REFLECT(Rect, anchor, size, pivot, area)

 private:
  friend class Canvas;

  static void PlaceBelow(const SceneObject& object);
  void OnEnabled() override { Place(); }
  void Place();
  void FollowParent();
  void MoveAnchorPoint(Vec2 point);
  Box Surroundings() const;

  Box _bounds;
  Vec2 _anchorPoint{0};  ///< in the parent's space; the local position includes it
  std::optional<Vec2> _slot;
  std::optional<Handle> _parent;  ///< that the two above refer to
};

/// The rectangle that an interface object covers, in its own space.
Box BoundsOf(const SceneObject& object);

/// The same in screen pixels.
inline Box ScreenBoundsOf(const SceneObject& object) {
  return BoundsOf(object).Transformed(object.LocalToWorld());
}

}  // namespace tresses
