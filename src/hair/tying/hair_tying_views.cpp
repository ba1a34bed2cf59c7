/*
 * Places the hands along the hair and scales the bun, both from numbers that the caller supplies.
 * Initialize must come first in either class: the hands read both ends of their path from the
 * config, and the bun takes its full size from the scale it has then.
 */
#include "hair/tying/hair_tying_views.hpp"

namespace tresses {

REGISTER_TYPE(HairTyingHands);
REGISTER_TYPE(HairTyingBunView);

void HairTyingHands::Initialize(const HairTyingConfig& config) {
  _config = &config;
  _handRendererLeft = _handTransformLeft->GetInChildren<Renderer>(EInclude::InactiveToo);
  _handRendererRight = _handTransformRight->GetInChildren<Renderer>(EInclude::InactiveToo);
}

void HairTyingHands::SetHairLength(float hairLength) {
  // Moves nothing by itself: the new end takes effect at the next SetPathProgress.
  _endHairPosition = _config->offsetBottom - kUp * hairLength;
}

void HairTyingHands::SetPathProgress(float pathProgress) {
  _handTransform->SetLocalPosition(Lerp(_endHairPosition, _config->offsetTop, pathProgress));
}

void HairTyingBunView::Initialize(const Asset<Material>& hairColorMaterial) {
  _transformCached = Owner();
  _targetScale = _transformCached->LocalScale();
  Owner().Require<Renderer>().SetSharedMaterial(hairColorMaterial);
}

void HairTyingBunView::UpdateScale(float currentScale) {
  _transformCached->SetLocalScale(_targetScale * Clamp01(currentScale));
}

}  // namespace tresses
