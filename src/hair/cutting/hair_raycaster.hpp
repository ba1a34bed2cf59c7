#pragma once

#include <array>
#include <vector>

#include "hair/cutting/hair_cutting_mesh.hpp"
#include "hair/model/hair_base_view.hpp"
#include "platform/render/particles/particle_system.hpp"
#include "platform/scene/layers.hpp"

namespace tresses {

/// The scissors' edge: a fan of short rays along its forward axis, which shortens the locks that it meets.
class HairRaycaster final : public Component {
 public:
  /// Once in each frame in which hair got shorter.
  Event<> OnHairCut;

  Ref<SceneObject> _transformCached;
  /// The clippings. Its y axis must point up.
  Optional<Ref<ParticleSystem>> _particleSystem;

  void Initialize(const HairBaseView& hairObject, Color particlesColor);
  /// The mean over all locks, from 0 to 1.
  float TotalCutAmount() const { return _totalCutAmount; }

  /// For authoring: fills the cached reference.
  void Reset() { _transformCached = Owner(); }

  REFLECT(HairRaycaster, _transformCached, _particleSystem, Reset)

 private:
  /// Both amounts run from 0 to 1, and only grow.
  struct Lock {
    Ref<HairCuttingMesh> mesh;
    float cutAmount = 0, fallAmount = 0;
  };

  void OnFrame() override;
  void CastFan();
  void Cut(const CastHit& hit);
  static void Show(const Lock& lock);
  void EmitClippings();

  float _totalCutAmount = 0;
  Color _hairBaseColor;
  std::vector<Lock> _locks;
  LayerMask _raycastLayerMask;
  std::array<CastHit, 5> _hits;
  float _currentCutAmount = 0;  ///< in this frame
};

}  // namespace tresses
