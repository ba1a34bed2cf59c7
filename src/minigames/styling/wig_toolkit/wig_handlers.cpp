/*
 * Gives the bone-by-bone player its bones, and offers two further ways to the final pose, which
 * start the tweens of all bones at once. Both fail if a bone has no final position.
 */
#include "minigames/styling/wig_toolkit/wig_handlers.hpp"

#include "platform/tween/tween.hpp"

namespace tresses {

REGISTER_TYPE(WigMoveHandler);
REGISTER_TYPE(WigPositionHandler);

const BoneChain& WigMoveHandler::Bones() {
  if (!hairStrandList) hairStrandList = Ref(Owner().Require<WigHairStrandList>());
  return hairStrandList->bones;
}

void WigPositionHandler::StartApply2() {
  RequirePose(bones, boneFinalPositions);
  // With a lerpTime of 0.3, bones 0, 1 and 2 take 1, 1.3 and 1.6 seconds.
  for (size_t i = 0; i < bones.size(); ++i)
    TweenPosition(*bones[i], boneFinalPositions[i], lerpTime * static_cast<float>(i) + 1);
}

void WigPositionHandler::StartApply3() {
  RequirePose(bones, boneFinalPositions);
  lerpValues.clear();
  for (int i = 0; i < static_cast<int>(bones.size()); ++i) {
    // With 4 bones and currentBone1 at 0, the spacing is 0.25 and the shares are 1, 0.75, 0.5 and
    // 0.25.
    const float share = lerpValues.emplace_back(1 - lerpSpacing * static_cast<float>(i - currentBone1));
    const Vec3 behind = bones[std::max(i - 1, 0)]->Position();
    TweenPosition(*bones[i], Lerp(behind, boneFinalPositions[i], share), lerpTime);
  }
  ++currentBone1;
}

void WigPositionHandler::OnCreated() {
  // The lower bound of 1 keeps an empty chain from dividing by zero.
  lerpSpacing = 1 / static_cast<float>(std::max(static_cast<int>(bones.size()) - currentBone1, 1));
}

void WigPositionHandler::OnFrame() {
  if (isUpdate) BlendPoses(bones, boneInitPositions, boneFinalPositions, currentPosition);
}

}  // namespace tresses
