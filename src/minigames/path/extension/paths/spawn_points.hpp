#pragma once

#include "minigames/path/extension/i_extension_services.hpp"
#include "minigames/shared/point_marker.hpp"
#include "platform/editing/editable.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/particles/particle_system.hpp"

namespace tresses {

/// One place on a path that takes a strand, with its marker. Its right axis points into the head.
class HairExtensionSpawnPointView final : public PointMarker, public IEditable {
 public:
  int id = 0;  ///< its place in the path, which the path spawner gives it
  /// Which of the hairstyle's strands it takes.
  int hairStrandIndex = 0;
  bool enableCollisionsForSpawnedStrand = false;
  Ref<SceneObject> transformCached;
  Ref<Collider> attachedCollider;
  /// The strand takes this pose, and then a quarter turn about y.
  Ref<SceneObject> strandAttachPoint;
  Ref<ParticleSystem> _particleSystem;

  void Construct(IHairExtensionSpawnPointService& spawnPointService) {
    _spawnPointService = &spawnPointService;
  }

  /// Only the first call counts.
  void SetFinished(bool success);

  /// For authoring: fills the references from the objects below.
  void Reset();
  /// For authoring: takes the point's tilt out of the attach point.
  void AutoSetStrandAttachPosition();
  void Check(const Checker& check) const override;

  REFLECT_DERIVED(HairExtensionSpawnPointView, PointMarker, id, hairStrandIndex,
                  enableCollisionsForSpawnedStrand, transformCached, attachedCollider, strandAttachPoint,
                  _particleSystem, Reset, AutoSetStrandAttachPosition)

 private:
  void OnCreated() override;

  IHairExtensionSpawnPointService* _spawnPointService = nullptr;
};

class HairExtensionSpawnPointService final : public IHairExtensionSpawnPointService {
 public:
  void Construct(IHairExtensionPathService& pathService) {
    pathService.OnBegin.Add(this, &HairExtensionSpawnPointService::ClearList);
  }

  void AddPathPoint(Collider& collider, HairExtensionSpawnPointView& point) override;
  HairExtensionSpawnPointView& GetPathPoint(const Collider& collider) const override;
  int GetCount() const override { return static_cast<int>(_pathPoints.size()); }
  void ClearList() { _pathPoints.clear(); }

 private:
  struct Entry {
    Ref<Collider> collider;
    Ref<HairExtensionSpawnPointView> point;
  };

  const Entry* Find(const Collider& collider) const;

  std::vector<Entry> _pathPoints;
};

}  // namespace tresses
