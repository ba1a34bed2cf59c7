/*
 * Turns a held pointer into a scroll distance, which grows towards the content's end. `Catch`
 * begins a press, `Follow` moves the distance with the finger and measures its speed, and `LetGo`
 * hands over to `OnFrame`, which coasts, snaps and springs back. `PlaceContent` then turns the
 * distance into a slot.
 */
#include "platform/ui/controls/scroll_area.hpp"

#include "platform/core/roster.hpp"

namespace tresses {
namespace {

// Distances are canvas units, speeds are units per second, and rates are per second.
constexpr float kDragThreshold = 12;
constexpr float kCatchSpeed = 200;
constexpr float kSnapSpeed = 120;
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.05f;
constexpr float kFrictionRate = 3.2f;
constexpr float kOverrunFrictionRate = 32;
constexpr float kSpringRate = 12;
constexpr float kVelocityRate = 30;
/// The overrun at which the content follows the finger at half its pace.
constexpr float kGive = 20;

/// The share of a difference that is left after this frame.
float Decay(float rate) { return std::exp(-rate * Time::RealDelta()); }

float Spring(float value, float target) {
  const float left = (value - target) * Decay(kSpringRate);
  return std::abs(left) < kRestDistance ? target : target + left;
}

}  // namespace

REGISTER_TYPE(ScrollArea);

void ScrollArea::Check(const Checker& check) const {
  check.That(content->Owner().Parent() == &Owner(), "content", "it must be a child of the scroll area");
}

void ScrollArea::OnEnabled() { Roster<ScrollArea>::Join(*this); }

void ScrollArea::OnDisabled() {
  Roster<ScrollArea>::Leave(*this);
  _velocity = 0;
}

void ScrollArea::SetDistance(float distance) {
  _distance = distance;
  _velocity = 0;
}

float ScrollArea::Along(Vec2 pixel) const {
  const Vec3 local = Owner().InverseTransformPoint(Vec3(pixel, 0));
  // Local y points up but distance grows downwards, hence the sign.
  return axis == EAxis::Horizontal ? local.x : -local.y;
}

float ScrollArea::Range() const {
  return std::max((content->Size() - BoundsOf(Owner()).Size())[IndexOf(axis)], 0.0f);
}

float ScrollArea::Overrun(float distance) const {
  return _endless ? 0 : distance - std::clamp(distance, 0.0f, Range());
}

bool ScrollArea::Catch(Vec2 pixel) {
  _caught = true;
  // Stops the content in any case, but only a fast one makes this press a scroll at once.
  _dragging = std::abs(std::exchange(_velocity, 0)) > kCatchSpeed;
  _finger = Along(pixel);
  return _dragging;
}

bool ScrollArea::Follow(Vec2 pressedAt, Vec2 pixel) {
  const float finger = Along(pixel);
  if (!_dragging) {
    const float moved = finger - Along(pressedAt);
    if (std::abs(moved) < kDragThreshold || (!_endless && Range() == 0)) return false;
    _dragging = true;
    // Counting from the threshold avoids a jump: a finger that has moved 15 units scrolls by 3.
    _finger = Along(pressedAt) + std::copysign(kDragThreshold, moved);
  }
  // A finger that goes from 100 back to 90 moves the content 10 towards its end.
  float step = std::exchange(_finger, finger) - finger;
  const float overrun = Overrun(_distance + step);
  // Only movement further outwards is slowed, so dragging back from an overrun keeps the finger's
  // pace.
  if (overrun * step > 0) step *= kGive / (kGive + std::abs(overrun));
  _distance += step;
  // Blends with the earlier speed, so one uneven frame does not decide the coasting. A frame of no
  // length would divide by zero.
  if (Time::RealDelta() > 0) _velocity = Lerp(step / Time::RealDelta(), _velocity, Decay(kVelocityRate));
  return true;
}

void ScrollArea::OnFrame() {
  if (_caught || (_distance == 0 && _velocity == 0)) return;
  _distance += _velocity * Time::RealDelta();
  const float overrun = Overrun(_distance);
  const bool snapping = snap > 0 && std::abs(_velocity) < kSnapSpeed;
  _velocity *= Decay(overrun != 0 || snapping ? kOverrunFrictionRate : kFrictionRate);
  if (std::abs(_velocity) < kRestSpeed) _velocity = 0;

  if (overrun != 0) {
    _distance = Spring(_distance, _distance - overrun);
  } else if (snapping) {
    const float nearest = std::round(_distance / snap) * snap;
    // The nearest multiple may lie past the end: at 255 with a snap of 100 and a range of 260, 300
    // is pulled back to 260.
    _distance = Spring(_distance, nearest - Overrun(nearest));
  }
}

void ScrollArea::PlaceContent() {
  const Box view = BoundsOf(Owner());
  Vec2 slot = view.At(content->pivot);
  if (axis == EAxis::Horizontal) {
    // Cancels the pivot's share of the excess length, so distance 0 lines up the starting edges
    // for any pivot.
    slot.x += Range() * content->pivot.x - _distance;
  } else {
    slot.y += _distance - Range() * (1 - content->pivot.y);
  }
  content->SetSlot(slot);
}

}  // namespace tresses
