/*
 * Answers casts by trying the colliders on the roster one by one, and finds trigger changes by
 * comparing the pairs that overlap in this step with those of the step before. FindOverlaps places
 * every collider but meshes, sorts out distant pairs by their reach and leaves the rest to Meet.
 * StepTriggers keeps both lists and passes the differences to Tell.
 */
#include "platform/physics/physics.hpp"

#include "platform/core/roster.hpp"

namespace tresses {
namespace {

// Takes a pair in either order, so colliders that come up the other way round in the next step
// neither leave nor enter.
template <class Pair>
bool Holds(const std::vector<Pair>& pairs, const Pair& pair) {
  return std::any_of(pairs.begin(), pairs.end(), [&](const Pair& other) {
    return other == pair || other == Pair(pair.second, pair.first);
  });
}

}  // namespace

// The direction is made unit length so that distances come out in world units. No direction, or no
// room for hits, gives an empty result.
std::span<CastHit> Physics::Cast(Sweep sweep, LayerMask layers, std::span<CastHit> hits) {
  sweep.ray.direction = Normalized(sweep.ray.direction);
  if (sweep.ray.direction == kZero || hits.empty()) return {};
  size_t count = 0;
  Roster<Collider>::ForEach([&](Collider& collider) {
    if (!layers.Holds(collider.Owner().layer)) return;
    std::optional<CastHit> hit = collider.Cast(sweep);
    if (!hit || (count == hits.size() && hit->distance >= hits.back().distance)) return;
    hit->collider = collider;

    // Inserts by distance and drops the farthest when full: with room for three holding 2, 5 and
    // 9, a hit at 4 leaves 2, 4 and 5, and later casts then stop at 5.
    size_t place = std::min(count, hits.size() - 1);
    count = place + 1;
    for (; place > 0 && hits[place - 1].distance > hit->distance; --place) hits[place] = hits[place - 1];
    hits[place] = *hit;
    if (count == hits.size()) sweep.maxDistance = hits.back().distance;
  });
  return hits.first(count);
}

std::optional<CastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                           LayerMask layers) {
  CastHit hit;
  if (Cast({ray, radius, maxDistance}, layers, {&hit, 1}).empty()) return std::nullopt;
  return hit;
}

std::span<CastHit> Physics::RaycastAll(const Ray& ray, std::span<CastHit> hits, float maxDistance,
                                       LayerMask layers) {
  return Cast({ray, 0, maxDistance}, layers, hits);
}

Physics::Physics(Vec3 gravity) : _gravity(gravity) {
  // Trigger pairs that touch at once; more grow the lists once, in the frame that first has them.
  constexpr size_t kOverlapsRoom = 32;
  _overlaps.reserve(kOverlapsRoom);
  _overlapsBefore.reserve(kOverlapsRoom);
}

void Physics::FindOverlaps() {
  _placed.clear();
  Roster<Collider>::ForEach([&](Collider& collider) {
    if (collider.Kind() == Collider::EKind::Mesh) return;
    const Solid solid = collider.WorldSolid();
    Vec3 from = solid.center;
    // Stores this step's centre and takes the last one; with none stored yet, the way has no
    // length.
    if (collider.Sweeps()) from = std::exchange(collider._sweptFrom, solid.center).value_or(solid.center);
    // A sphere around the whole way: from x = 0 to x = 4 with radius 0.5, the middle is 2 and the
    // reach 2.5, which covers -0.5 to 4.5.
    _placed.push_back({&collider, solid, from, (from + solid.center) / 2.0f,
                       solid.Reach() + glm::distance(from, solid.center) / 2});
  });

  _overlaps.clear();
  for (auto a = _placed.begin(); a != _placed.end(); ++a) {
    for (auto b = a + 1; b != _placed.end(); ++b) {
      const float reach = a->reach + b->reach;
      if (SqrLength(a->middle - b->middle) > reach * reach) continue;
      const Collider &first = *a->collider, &second = *b->collider;
      const bool canMeet = (first.isTrigger || second.isTrigger) && first.Kind() == second.Kind() &&
                           &first.Owner() != &second.Owner();
      if (canMeet && Meet(*a, *b)) _overlaps.emplace_back(a->collider, b->collider);
    }
  }
}

bool Physics::Meet(const Placed& a, const Placed& b) {
  if (Overlap(a.solid, b.solid)) return true;
  // A sphere that sweeps is cast along its way against where the other stands now.
  const auto touchedOnTheWay = [](const Placed& mover, const Solid& other) {
    const Vec3 way = mover.solid.center - mover.sweptFrom;
    const float length = glm::length(way);
    if (length == 0) return false;
    const Sweep sweep{{mover.sweptFrom, way / length}, mover.solid.radius, length};
    return FirstContact(sweep, other).has_value();
  };
  // What the mover already touched where its way began gives no contact here, so moving out of a
  // collider does not count as passing through it.
  return touchedOnTheWay(a, b.solid) || touchedOnTheWay(b, a.solid);
}

void Physics::StepTriggers() {
  // Must come before FindOverlaps, which clears and refills the list it finds in `_overlaps`.
  std::swap(_overlaps, _overlapsBefore);
  FindOverlaps();
  for (const Pair& pair : _overlapsBefore) {
    if (pair.first && pair.second && !Holds(_overlaps, pair)) Tell(pair, &Component::OnTriggerExit);
  }
  for (const Pair& pair : _overlaps) {
    // An earlier call may have switched one of the two off, so that it counts only once.
    const bool live = pair.first->IsLive() && pair.second->IsLive();
    if (live && !Holds(_overlapsBefore, pair)) Tell(pair, &Component::OnTriggerEnter);
  }
}

void Physics::Tell(const Pair& pair, void (Component::*step)(Collider&)) {
  ForEachLive(pair.first->Owner(), [&](Component& component) { (component.*step)(*pair.second); });
  ForEachLive(pair.second->Owner(), [&](Component& component) { (component.*step)(*pair.first); });
}

}  // namespace tresses
