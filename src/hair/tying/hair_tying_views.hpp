#pragma once

#include "hair/tying/hair_tying_config.hpp"
#include "platform/animation/animator.hpp"
#include "platform/render/renderer.hpp"

namespace tresses {

/// The pair of hands that slides along the hair.
class HairTyingHands final : public Component {
 public:
  void Initialize(const HairTyingConfig& config);
  /// In metres.
  void SetHairLength(float hairLength);
  /// From 0 at the hair's end to 1 at its top.
  void SetPathProgress(float pathProgress);
  /// Does nothing: their animations show and hide them.
  void SetVisible(bool /*visible*/) {}

  void PlayShowAnimation() { _animator->SetTrigger("Show"); }
  void PlayHideAnimation() { _animator->SetTrigger("Hide"); }
  void PlayTieAnimation() { _animator->SetTrigger("Tie"); }
  void PlayUntieAnimation() { _animator->SetTrigger("Untie"); }

 private:
  /// The one that is moved.
  Ref<SceneObject> _handTransform;
  Ref<SceneObject> _handTransformLeft, _handTransformRight;
  Ref<Renderer> _handRendererLeft, _handRendererRight;
  const HairTyingConfig* _config = nullptr;
  Ref<Animator> _animator;
  Vec3 _endHairPosition = kZero;

  REFLECT(HairTyingHands, _handTransform, _handTransformLeft, _handTransformRight, _animator)
};

/// The bun of a lifted style, which grows as the hair is gathered.
class HairTyingBunView final : public Component {
 public:
  void Initialize(const Asset<Material>& hairColorMaterial);
  /// From 0 to 1, its authored size.
  void UpdateScale(float currentScale);

  REFLECT(HairTyingBunView)

 private:
  Ref<SceneObject> _transformCached;
  Vec3 _targetScale = kOne;
};

}  // namespace tresses
