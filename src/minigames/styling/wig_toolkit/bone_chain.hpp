#pragma once

#include "minigames/styling/wig_toolkit/wig_views.hpp"
#include "platform/editing/debug_draw.hpp"

// A pose is a place in the world for each bone.
namespace tresses {

/// `root`, its first child, that one's first child, and so on.
BoneChain ChainFrom(SceneObject& root);

std::vector<Vec3> PoseOf(const BoneChain& bones);

/// Fails when `pose` has fewer places than there are bones.
void RequirePose(const BoneChain& bones, std::span<const Vec3> pose);

/// An empty pose, which is one that was never stored, moves nothing.
void ApplyPose(const BoneChain& bones, std::span<const Vec3> pose);

/// Nothing moves until both poses are stored for all the bones. `t` is held within 0 to 1.
void BlendPoses(const BoneChain& bones, std::span<const Vec3> from, std::span<const Vec3> to, float t);

/// For the editor: a dot at each place of `pose`.
void DrawPose(std::span<const Vec3> pose, Color color);

/// Plays a chain into its final pose, each bone after the one before has arrived.
class BoneByBonePlayer : public Component {
 public:
  float lerpTime = 0;  ///< seconds for each bone
  int currentBone = 0;

  REFLECT(BoneByBonePlayer, lerpTime, currentBone)

 protected:
  /// The bones become root objects, so that none drags the rest along.
  void PlayBoneByBone();

 private:
  virtual const BoneChain& Bones() = 0;
  virtual std::span<const Vec3> FinalPose() const = 0;

  void MoveCurrentBone();
};

}  // namespace tresses
