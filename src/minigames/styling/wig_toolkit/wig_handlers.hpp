#pragma once

#include "minigames/styling/wig_toolkit/bone_chain.hpp"
#include "minigames/styling/wig_toolkit/wig_positions_config.hpp"
#include "platform/editing/editable.hpp"

namespace tresses {

/// Lays a finished wig on the head, bone by bone.
class WigMoveHandler final : public BoneByBonePlayer {
 public:
  /// The one beside it, unless given.
  Optional<Ref<WigHairStrandList>> hairStrandList;
  Asset<WigPositionsConfig> _wigFinalPositions;

  void ApplyHair() { PlayBoneByBone(); }

  REFLECT_DERIVED(WigMoveHandler, BoneByBonePlayer, hairStrandList, _wigFinalPositions, ApplyHair)

 private:
  const BoneChain& Bones() override;
  std::span<const Vec3> FinalPose() const override { return _wigFinalPositions->positions; }
};

/// For trying out ways from one pose of a chain to another. It keeps both poses itself.
class WigPositionHandler final : public BoneByBonePlayer, public IEditable {
 public:
  Ref<SceneObject> rootBone;
  BoneChain bones;
  std::vector<Vec3> boneFinalPositions, boneInitPositions;
  /// How far `StartApply3` last sent each bone.
  std::vector<float> lerpValues;
  /// With `isUpdate`, the bones are held this far from the initial pose (0) to the final one (1).
  float currentPosition = 0;
  bool isUpdate = false;
  /// How much less `StartApply3` moves each bone than the one before, and the bone that it brings home next.
  float lerpSpacing = 0;
  int currentBone1 = 0;

  WigPositionHandler() { lerpTime = 0.3f; }

  void Initialize() { bones = ChainFrom(*rootBone); }
  /// Bone by bone.
  void StartApply() { PlayBoneByBone(); }
  /// All at once, each more slowly than the one before.
  void StartApply2();
  /// One more bone goes home, and the rest trail after it.
  void StartApply3();
  void StoreFinalPositions() { boneFinalPositions = PoseOf(bones); }
  void StoreInitPositions() { boneInitPositions = PoseOf(bones); }
  void MoveToInit() { ApplyPose(bones, boneInitPositions); }
  void MoveToFinal() { ApplyPose(bones, boneFinalPositions); }

  void OnDraw() const override {
    DrawPose(boneInitPositions, DebugDraw::kRed);
    DrawPose(boneFinalPositions, DebugDraw::kGreen);
  }

  REFLECT_DERIVED(WigPositionHandler, BoneByBonePlayer, rootBone, bones, boneFinalPositions,
                  boneInitPositions, lerpValues, currentPosition, isUpdate, lerpSpacing, currentBone1,
                  Initialize, StartApply, StartApply2, StartApply3, StoreFinalPositions, StoreInitPositions,
                  MoveToInit, MoveToFinal)

 private:
  void OnCreated() override;
  void OnFrame() override;
  const BoneChain& Bones() override { return bones; }
  std::span<const Vec3> FinalPose() const override { return boneFinalPositions; }
};

}  // namespace tresses
