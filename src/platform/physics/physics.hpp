#pragma once

#include <limits>
#include <span>
#include <vector>

#include "platform/core/ambient.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/layers.hpp"

namespace tresses {

/// Casts and triggers over the live colliders, where they are at this moment. Casts hit triggers too, but not
/// a sphere or box that they start inside. A ray's direction may have any length.
class Physics : public Ambient<Physics> {
 public:
  static constexpr float kFar = std::numeric_limits<float>::max();

  explicit Physics(Vec3 gravity);

  static Vec3 Gravity() { return Get()._gravity; }

  static std::optional<CastHit> Raycast(const Ray& ray, float maxDistance = kFar,
                                        LayerMask layers = LayerMask::All()) {
    return SphereCast(ray, 0, maxDistance, layers);
  }
  static std::optional<CastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kFar,
                                           LayerMask layers = LayerMask::All());
  /// Fills `hits` with the nearest, one for each collider and in order; returns the part that it filled.
  static std::span<CastHit> RaycastAll(const Ray& ray, std::span<CastHit> hits, float maxDistance = kFar,
                                       LayerMask layers = LayerMask::All());

  /// Finds what overlaps now, and tells the components beside the colliders what has changed.
  /// A collider that is switched off leaves; one that is destroyed goes without a word.
  void StepTriggers();
  /// Makes room for as many colliders, so that finding their overlaps allocates nothing.
  void MakeRoom(size_t colliders) { _placed.reserve(colliders); }

 private:
  struct Placed {
    Collider* collider;
    Solid solid;
    Vec3 sweptFrom;  ///< its centre at the last fixed step, for one that sweeps; else its centre
    Vec3 middle;     ///< of the way from there, and how far from it anything it meets may lie
    float reach;
  };
  using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

  static std::span<CastHit> Cast(Sweep sweep, LayerMask layers, std::span<CastHit> hits);
  void FindOverlaps();
  static bool Meet(const Placed& a, const Placed& b);
  static void Tell(const Pair& pair, void (Component::*step)(Collider&));

  Vec3 _gravity;
  std::vector<Placed> _placed;
  std::vector<Pair> _overlaps, _overlapsBefore;
};

}  // namespace tresses
