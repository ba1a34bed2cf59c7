/*
 * Makes a row endless by moving items whole row lengths towards the middle of the view. Enabling
 * requires a `ScrollArea` on the same object and lifts its ends; disabling restores them.
 */
#include "platform/ui/controls/carousel.hpp"

#include "platform/core/roster.hpp"

namespace tresses {

REGISTER_TYPE(Carousel);

void Carousel::OnEnabled() {
  _area = Owner().Require<ScrollArea>();
  _area->SetEndless(true);
  Roster<Carousel>::Join(*this);
}

void Carousel::OnDisabled() {
  Roster<Carousel>::Leave(*this);
  if (!_area || !_area->content) return;
  // The area is about to have ends again, so the items take over the distance that it has scrolled.
  const Vec2 shift = -DirectionOf(_area->axis) * _area->Distance();
  ForEachItem(_area->content->Owner(), [&](Rect& item) { item.SetSlot(item.Slot() + shift); });
  _area->SetEndless(false);
  _area->SetDistance(0);
  _area->PlaceContent();
}

void Carousel::Wrap() {
  const SceneObject& content = _area->content->Owner();
  const int along = IndexOf(_area->axis);
  const auto* group = content.Get<LayoutGroup>();
  float period = 0;
  // One spacing for each item, since the gap between last and first counts too.
  ForEachItem(content, [&](Rect& item) { period += item.Size()[along] + (group ? group->spacing : 0); });
  if (period <= 0) return;

  const float middle = BoundsOf(Owner()).Center()[along] - content.LocalPosition()[along];
  ForEachItem(content, [&](Rect& item) {
    Vec2 slot = item.Slot();
    // With a period of 300, an item 200 past the middle moves back by 300, to 100 before it.
    slot[along] -= period * std::round((slot[along] + item.Bounds().Center()[along] - middle) / period);
    item.SetSlot(slot);
  });
}

}  // namespace tresses
