#pragma once

#include "minigames/path/extension/i_extension_services.hpp"
#include "platform/editing/editable.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/particles/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace tresses {

/// One place on a path that takes a strand, with its marker. Its right axis points into the head.
class HairExtensionSpawnPointView final : public Component, public IEditable {
 public:
  bool isFinished = false;
  int id = 0;  ///< its place in the path, which the path spawner gives it
  /// Which of the hairstyle's strands it takes.
  int hairStrandIndex = 0;
  bool enableCollisionsForSpawnedStrand = false;
  Ref<SceneObject> transformCached;
  Ref<Collider> attachedCollider;
  /// The strand takes this pose, and then a quarter turn about y.
  Ref<SceneObject> strandAttachPoint;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<SceneObject> _spriteTransform;
  Asset<Texture> finishedSuccessSprite, finishedFailureSprite;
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

  REFLECT(HairExtensionSpawnPointView, isFinished, id, hairStrandIndex, enableCollisionsForSpawnedStrand,
          transformCached, attachedCollider, strandAttachPoint, _spriteRenderer, _spriteTransform,
          finishedSuccessSprite, finishedFailureSprite, _particleSystem, Reset, AutoSetStrandAttachPosition)

 private:
  void OnCreated() override;
  void OnFrame() override;

  IHairExtensionSpawnPointService* _spawnPointService = nullptr;
  float _fadeTimer = 0;  ///< seconds left at full opacity
  Vec3 _startingScale = kOne, _finishedScale = kOne;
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
