/*
 * Links each spawn point to its collider, so that a cast's hit can be turned back into the point.
 * A point registers itself when it is created, and the service forgets the points when the path
 * service raises OnBegin, so points registered before that event are no longer found after it.
 */
#include "minigames/path/extension/paths/spawn_points.hpp"

namespace tresses {

REGISTER_TYPE(HairExtensionSpawnPointView);

void HairExtensionSpawnPointView::OnCreated() {
  transformCached = Owner();
  _spawnPointService->AddPathPoint(*attachedCollider, *this);
  PointMarker::OnCreated();
}

void HairExtensionSpawnPointView::SetFinished(bool success) {
  // Finish stands first because it has to run for a failure too; the particles play only when this
  // call finishes the point with success.
  if (Finish(success) && success) _particleSystem->Play();
}

void HairExtensionSpawnPointView::Reset() {
  transformCached = Owner();
  _spriteRenderer = Owner().GetInChildren<SpriteRenderer>();
  attachedCollider = Owner().GetInChildren<Collider>();
  _particleSystem = Owner().GetInChildren<ParticleSystem>();
}

void HairExtensionSpawnPointView::AutoSetStrandAttachPosition() {
  const Vec3 tilt = Owner().LocalEuler();
  // A point tilted by (10, 30, -5) gives the attach point (-10, 0, 5); the turn about y is left
  // in.
  strandAttachPoint->SetLocalEuler({-tilt.x, 0, -tilt.z});
}

void HairExtensionSpawnPointView::Check(const Checker& check) const {
  check.That(hairStrandIndex >= 0, "hairStrandIndex", "it must not be negative");
}

void HairExtensionSpawnPointService::AddPathPoint(Collider& collider, HairExtensionSpawnPointView& point) {
  // The first entry for a collider wins, and a repeated one is ignored.
  if (!Find(collider)) _pathPoints.push_back({collider, point});
}

HairExtensionSpawnPointView& HairExtensionSpawnPointService::GetPathPoint(const Collider& collider) const {
  const Entry* entry = Find(collider);
  // An unknown collider is an error and not an empty result, so callers may only pass colliders of
  // registered points.
  if (!entry) Fail("{} is no point of the path", collider.Owner().Path());
  return *entry->point;
}

const HairExtensionSpawnPointService::Entry* HairExtensionSpawnPointService::Find(
    const Collider& collider) const {
  for (const Entry& entry : _pathPoints) {
    if (entry.collider.Get() == &collider) return &entry;
  }
  return nullptr;
}

}  // namespace tresses
