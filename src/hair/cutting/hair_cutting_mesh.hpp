#pragma once

#include "platform/physics/collider.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace tresses {

/// 0 keeps the revealed share of a lock at its root, 1 at its tip.
inline const PropertyId kSwitchDirProperty = "_SwitchDir";
inline const PropertyId kIsFallingProperty = "_IsFalling";
inline const PropertyId kFallAmountProperty = "_FallAmount";
/// What a second of falling adds to the fall amount. The hair shader counts on it.
inline constexpr float kFallSpeed = 0.02f;

/// A lock that the scissors can shorten. Its texture coordinate v runs from 0 at the tip to 1 at the root.
class HairCuttingMesh final : public Component {
 public:
  /// The lock now ends at this v.
  Event<float> OnShortened;

  Ref<MeshRenderer> hairRenderer;
  Ref<Collider> hairCollider;
  /// A cut above this v drops the whole lock.
  float hairFallUVPositionY = 0.9f;

  void DisableColliderTemporarily();
  void DisableColliderPermanently();

  /// For authoring: fills the references from this object.
  void Reset();
  void Check(const Checker& check) const override;

  REFLECT(HairCuttingMesh, hairRenderer, hairCollider, hairFallUVPositionY, Reset)

 private:
  void OnFrame() override;

  bool _disabledPermanently = false;
  float _disableColliderTimer = 0;
};

}  // namespace tresses
