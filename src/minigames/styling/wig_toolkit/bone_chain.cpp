/*
 * Lists a chain of bones by following first children, reads its pose, and sets, blends or plays it
 * back. Poses and bones are matched by index, so a pose belongs to a chain listed in the same
 * order. Playing a pose that is too short fails, while blending one moves nothing.
 */
#include "minigames/styling/wig_toolkit/bone_chain.hpp"

#include "platform/tween/tween.hpp"

namespace tresses {

BoneChain ChainFrom(SceneObject& root) {
  BoneChain bones{root};
  while (!bones.back()->Children().empty()) {
    SceneObject& next = *bones.back()->Children().front();
    if (next.Get<WigStrandView>()) break;  // the last bone of a dressed chain holds only its strand
    bones.emplace_back(next);
  }
  return bones;
}

std::vector<Vec3> PoseOf(const BoneChain& bones) {
  std::vector<Vec3> pose;
  for (const Ref<SceneObject>& bone : bones) pose.push_back(bone->Position());
  return pose;
}

void RequirePose(const BoneChain& bones, std::span<const Vec3> pose) {
  if (pose.size() < bones.size())
    Fail("a pose of {} positions does not fit {} bones", pose.size(), bones.size());
}

void ApplyPose(const BoneChain& bones, std::span<const Vec3> pose) {
  if (pose.empty()) return;
  RequirePose(bones, pose);
  // From the root on: placing a bone carries along those still parented below it, and these then
  // get their own places.
  for (size_t i = 0; i < bones.size(); ++i) bones[i]->SetPosition(pose[i]);
}

void BlendPoses(const BoneChain& bones, std::span<const Vec3> from, std::span<const Vec3> to, float t) {
  if (std::min(from.size(), to.size()) < bones.size()) return;
  for (size_t i = 0; i < bones.size(); ++i) bones[i]->SetPosition(Lerp(from[i], to[i], Clamp01(t)));
}

void BoneByBonePlayer::PlayBoneByBone() {
  RequirePose(Bones(), FinalPose());
  currentBone = 0;
  for (const Ref<SceneObject>& bone : Bones()) bone->SetParent(nullptr);
  MoveCurrentBone();
}

void BoneByBonePlayer::MoveCurrentBone() {
  // With 3 bones, the indices 0, 1 and 2 each start a tween, and 3 ends the run.
  if (static_cast<size_t>(currentBone) >= std::min(Bones().size(), FinalPose().size())) return;
  TweenPosition(*Bones()[currentBone], FinalPose()[currentBone], lerpTime).OnComplete([player = Ref(*this)] {
    // The player may be gone by the time its bone arrives.
    if (!player) return;
    ++player->currentBone;
    player->MoveCurrentBone();
  });
}

void DrawPose(std::span<const Vec3> pose, Color color) {
  constexpr float kRadius = 0.001f;  // metres
  for (const Vec3 place : pose) DebugDraw::Sphere(place, kRadius, color);
}

}  // namespace tresses
