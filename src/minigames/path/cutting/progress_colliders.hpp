#pragma once

#include <vector>

#include "platform/editing/editable.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/template.hpp"
#include "platform/spline/bezier_spline.hpp"

namespace tresses {

class IHairCuttingColliderService;

/// Marks a collider that counts when the scissors touch it.
class HairCuttingColliderView final : public Component {
 public:
  REFLECT(HairCuttingColliderView)
};

/// The root of a cut's progress colliders. They register when it is injected.
class HairCuttingColliders final : public Component, public IEditable {
 public:
  /// The line to cut along.
  Ref<BezierSpline> _spline;
  Template<HairCuttingColliderView> _collider;
  /// The gaps between the colliders, of which there is one more.
  int colliderCount = 0;
  /// Both in the same order.
  std::vector<Ref<HairCuttingColliderView>> colliderViewList;
  std::vector<Ref<Collider>> colliderList;
  Optional<Ref<SceneObject>> _colliderParent;

  void Construct(IHairCuttingColliderService& colliderService);

  /// For authoring: spreads new colliders along the spline, in place of the old.
  void SpawnColliders();
  void Check(const Checker& check) const override;

  REFLECT(HairCuttingColliders, _spline, _collider, colliderCount, colliderViewList, colliderList,
          _colliderParent, SpawnColliders)
};

}  // namespace tresses
