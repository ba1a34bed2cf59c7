/*
 * Saves poses of a bone chain into configs and dresses the chain with strands. All of it works on
 * the bones in the list, so AddBonesToList has to fill that first. A strand on a bone becomes its
 * child, while the strands between two bones hang beside the root bone and are held by positioners
 * linked to their neighbours.
 */
#include "minigames/styling/wig_toolkit/wig_creator.hpp"

namespace tresses {

REGISTER_TYPE(WigSpawningConstraintsConfig);
REGISTER_TYPE(WigCreator);

void WigCreator::SpawnHair() {
  ClearHair();
  const BoneChain& bones = List().bones;
  for (size_t i = 0; i < bones.size(); ++i) {
    // Comes before SpawnBetween, which takes the latest strand in the list as its first neighbour.
    SpawnStrand(bones[i].Get(), bones[i]->Position(), *bones[i]);
    if (i + 1 < bones.size()) SpawnBetween(*bones[i], *bones[i + 1]);
  }
}

void WigCreator::ClearHair() {
  for (const Ref<WigStrandView>& strand : List().hairStrands) {
    if (!strand) continue;
    strand->Owner().SetActive(false);
    Destroy(strand->Owner());
  }
  List().hairStrands.clear();
}

void WigCreator::OnEdited() {
  if (wigInitPositions && wigFinalPositions)
    BlendPoses(List().bones, wigInitPositions->positions, wigFinalPositions->positions, lerpValue);
}

void WigCreator::OnDraw() const {
  if (wigInitPositions) DrawPose(wigInitPositions->positions, DebugDraw::kRed);
  if (wigFinalPositions) DrawPose(wigFinalPositions->positions, DebugDraw::kGreen);
}

WigHairStrandList& WigCreator::List() {
  if (!hairStrandList) hairStrandList = Ref(Owner().Require<WigHairStrandList>());
  return *hairStrandList;
}

void WigCreator::SavePose(WigPositionsConfig& pose) {
  pose.positions = PoseOf(List().bones);
  // Rotations are stored too, but ApplyPose and BlendPoses work with positions alone.
  pose.rotations.clear();
  for (const Ref<SceneObject>& bone : List().bones) pose.rotations.push_back(bone->Rotation());
}

WigStrandView& WigCreator::SpawnStrand(SceneObject* parent, Vec3 position, const SceneObject& turnedLike) {
  Vec3 angles = _constraints->rotation;
  if (_constraints->useBoneRotationY) angles.y = turnedLike.Euler().y;
  WigStrandView& strand = Instantiate(_config->hairView, Pose{position, FromEuler(angles)}, parent);
  strand.Owner().name += std::to_string(List().hairStrands.size());  // links in a saved wig go by name
  strand.SetUp(*_config);
  List().hairStrands.emplace_back(strand);
  spawnedHair = Ref(strand);
  return strand;
}

void WigCreator::SpawnBetween(const SceneObject& bone, SceneObject& nextBone) {
  const int count = _constraints->hairFrequency;
  for (int i = 1; i <= count; ++i) {
    // A hairFrequency of 3 gives a spacing of 0.25 and shares of 0.25, 0.5 and 0.75, so no strand
    // lands on a bone.
    const float spacing = 1 / static_cast<float>(count + 1), share = spacing * static_cast<float>(i);
    WigStrandView& previous = *List().hairStrands.back();
    WigStrandView& strand =
        SpawnStrand(_rootBone->Parent(), Lerp(bone.Position(), nextBone.Position(), share),
                    spacing < 0.5f ? bone : nextBone);
    WigHairStrandAutoPosition& positioner = *strand.autoPositioner;
    // SetUp switched it off, which suits a strand that its bone carries.
    positioner.SetEnabled(true);
    positioner.lerpValue = share;
    positioner.AssingPrevious(previous.Owner());
    previous.autoPositioner->AssingNext(strand.Owner());
    // The others get their next neighbour from the strand spawned after them; the last is linked
    // to the bone itself.
    if (i == count) positioner.AssingNext(nextBone);
  }
}

}  // namespace tresses
