/*
 * Registers the parts of a wig and, each frame, sends a strand towards a point between its two
 * neighbours, so that it follows as they move.
 */
#include "minigames/styling/wig_toolkit/wig_views.hpp"

#include "platform/tween/tween.hpp"

namespace tresses {

REGISTER_TYPE(WigHairStrandAutoPosition);
REGISTER_TYPE(WigStrandView);
REGISTER_TYPE(WigHairStrandConfig);
REGISTER_TYPE(WigHairStrandList);
REGISTER_TYPE(WigView);

void WigHairStrandAutoPosition::OnFrame() {
  // Until both neighbours are linked, the strand stays where it was put.
  if (!_previous || !_next) return;
  lerpToPosition = Lerp(_previous->Position(), _next->Position(), Clamp01(lerpValue));
  // A strand that is already at its goal, within kTinyLength, starts no tween.
  if (SqrLength(lerpToPosition - Owner().Position()) >= kTinyLength * kTinyLength)
    TweenPosition(Owner(), lerpToPosition, lerpTime);
}

void WigStrandView::SetUp(const WigHairStrandConfig& config) {
  meshRenderer->SetSharedMaterial(config.material);
  autoPositioner->SetEnabled(false);
}

void WigStrandView::Reset() {
  transformCached = Owner();
  meshRenderer = Owner().GetInChildren<MeshRenderer>();
  autoPositioner = Owner().GetInChildren<WigHairStrandAutoPosition>();
}

}  // namespace tresses
