/*
 * Arranges items in two passes: the first adds up the line's length, the second gives each item
 * its slot.
 */
#include "platform/ui/layout/layout_group.hpp"

#include "platform/core/roster.hpp"

namespace tresses {

REGISTER_TYPE(LayoutGroup);

void LayoutGroup::Check(const Checker& check) const {
  check.That(!fit || Owner().Get<Rect>(), "fit", "the object has no Rect to fit");
}

void LayoutGroup::OnEnabled() { Roster<LayoutGroup>::Join(*this); }

void LayoutGroup::OnDisabled() { Roster<LayoutGroup>::Leave(*this); }

bool LayoutGroup::Arrange() {
  const int along = IndexOf(axis);
  // Starts one spacing short to cancel the one after the last item: extents 10 and 20 with spacing
  // 5 give -5 + 15 + 25 = 35.
  float length = -spacing;
  ForEachItem(Owner(), [&](const Rect& item) { length += item.Size()[along] + spacing; });
  length = std::max(length, 0.0f) + 2 * padding;
  // Fitting comes before the room is read, because it changes the object's own bounds.
  const bool resized = fit && Fit(length);

  const Box room = BoundsOf(Owner());
  const float lowEnd = room.min[along] + (room.Size()[along] - length) * align[along];
  float used = padding;
  ForEachItem(Owner(), [&](Rect& item) {
    const float extent = item.Size()[along];
    Vec2 corner = room.min + (room.Size() - item.Size()) * align;
    // A column fills from the top: in a length of 35 without padding, a first item of 10 starts at
    // 25.
    corner[along] = lowEnd + (axis == EAxis::Horizontal ? used : length - used - extent);
    item.SetSlot(corner - item.Bounds().min);
    used += extent + spacing;
  });
  return resized;
}

bool LayoutGroup::Fit(float length) {
  constexpr float kRounding = 0.01f;
  Rect* rect = Owner().Get<Rect>();
  if (!rect) return false;
  Vec2 size = rect->Size();
  // `exchange` puts the new length into `size` while the old one is compared.
  if (std::abs(std::exchange(size[IndexOf(axis)], length) - length) < kRounding) return false;
  rect->SetSize(size);
  return true;
}

}  // namespace tresses
