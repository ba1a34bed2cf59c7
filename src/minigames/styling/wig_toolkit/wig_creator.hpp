#pragma once

#include "minigames/styling/wig_toolkit/bone_chain.hpp"
#include "minigames/styling/wig_toolkit/wig_positions_config.hpp"
#include "platform/editing/editable.hpp"

namespace tresses {

struct WigSpawningConstraintsConfig : Config {
  /// Whether a strand takes its bone's yaw in place of that of `rotation`.
  bool useBoneRotationY = true;
  /// Strands between two bones.
  int hairFrequency = 0;
  Vec3 rotation = kZero;  ///< degrees, in the world

  REFLECT(WigSpawningConstraintsConfig, useBoneRotationY, hairFrequency, rotation)
};

/// For authoring a wig: stores two poses of a chain of bones, and dresses the chain with strands.
class WigCreator final : public Component, public IEditable {
 public:
  /// The one beside it, unless given.
  Optional<Ref<WigHairStrandList>> hairStrandList;
  Ref<SceneObject> _rootBone;
  Asset<WigHairStrandConfig> _config;
  Asset<WigSpawningConstraintsConfig> _constraints;
  Asset<WigPositionsConfig> wigInitPositions, wigFinalPositions;
  /// From the initial pose (0) to the final one (1).
  float lerpValue = 0;
  /// The latest.
  Optional<Ref<WigStrandView>> spawnedHair;

  void AddBonesToList() { List().bones = ChainFrom(*_rootBone); }
  void SaveWigInitPositions() { SavePose(*wigInitPositions); }
  void SaveWigFinalPositions() { SavePose(*wigFinalPositions); }
  void MoveToInit() { ApplyPose(List().bones, wigInitPositions->positions); }
  void MoveToFinal() { ApplyPose(List().bones, wigFinalPositions->positions); }
  /// Replaces the strands by one on each bone, and `hairFrequency` between each two.
  void SpawnHair();
  void ClearHair();
  /// Poses the bones by `lerpValue`.
  void OnEdited() override;
  /// Both poses.
  void OnDraw() const override;

  REFLECT(WigCreator, hairStrandList, _rootBone, _config, _constraints, wigInitPositions, wigFinalPositions,
          lerpValue, spawnedHair, AddBonesToList, SaveWigInitPositions, SaveWigFinalPositions, MoveToInit,
          MoveToFinal, SpawnHair, ClearHair)

 private:
  WigHairStrandList& List();
  void SavePose(WigPositionsConfig& pose);
  WigStrandView& SpawnStrand(SceneObject* parent, Vec3 position, const SceneObject& turnedLike);
  void SpawnBetween(const SceneObject& bone, SceneObject& nextBone);
};

}  // namespace tresses
