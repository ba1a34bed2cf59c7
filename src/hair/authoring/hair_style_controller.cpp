/*
 * Saves and restores the pose of a style's strands, and raises OnSetUvs with the ribbons whose
 * texture coordinates are due. Both lists are gathered afresh below the owner whenever a pose is
 * saved or loaded or coordinates are asked for. A pose has no names in it: record i belongs to
 * strand i in gathering order, so saving and loading must meet the same strands in the same order.
 * Path changes arrive through the subscriptions that WatchStrands makes.
 */
#include "hair/authoring/hair_style_controller.hpp"

#include <utility>

namespace tresses {
namespace {

constexpr std::string_view kNoPose = "there is no file(Hair Pose) selected";

template <class T>
void Gather(const SceneObject& root, std::vector<Ref<T>>& found) {
  found.clear();
  root.ForEachInChildren<T>(EInclude::ActiveOnly, [&](T& component) { found.emplace_back(component); });
}

HairPoseStrandData RecordOf(const BezierPathController& strand) {
  const SceneObject& root = strand.Owner();
  HairPoseStrandData record{root.Position(), root.Rotation(), root.LocalScale()};
  for (const Ref<SceneObject>& anchor : strand.anchorPoints) {
    record.positions.push_back(anchor->Position());
    record.rotations.push_back(anchor->Rotation());
    record.scales.push_back(anchor->LocalScale());
  }
  return record;
}

// Apply indexes all three lists by anchor, so the shortest decides: 5 positions, 5 rotations and 4
// scales cover 4 anchors but not 5. Surplus entries do no harm.
bool Covers(const HairPoseStrandData& record, const BezierPathController& strand) {
  return std::min({record.positions.size(), record.rotations.size(), record.scales.size()}) >=
         strand.anchorPoints.size();
}

void Place(SceneObject& object, Vec3 position, Quat rotation, Vec3 localScale) {
  object.SetPosition(position);
  object.SetRotation(rotation);
  object.SetLocalScale(localScale);
}

void Apply(const HairPoseStrandData& record, const BezierPathController& strand) {
  // The strand goes first, because moving it carries along the anchors below it. Their own world
  // positions are then set on top of that.
  Place(strand.Owner(), record.strandPosition, record.strandRotation, record.StrandScale);
  for (size_t i = 0; i < strand.anchorPoints.size(); ++i)
    Place(*strand.anchorPoints[i], record.positions[i], record.rotations[i], record.scales[i]);
}

}  // namespace

REGISTER_TYPE(HairStylePose);
REGISTER_TYPE(HairStyleController);
REGISTER_TYPE(HairColor);

void HairStyleController::SetUvs() {
  GatherStrands();
  OnSetUvs.Raise(_strandsMeshGenerators);
}

void HairStyleController::ResetController() {
  WatchStrands();
  // WatchStrands has just gathered both lists, so this raises the event directly instead of
  // gathering again through SetUvs.
  OnSetUvs.Raise(_strandsMeshGenerators);
}

void HairStyleController::SaveHairPose() {
  if (!saveToPose) return Log::Error("{}", kNoPose);
  Log::Info("Saving Hair Pose");
  GatherStrands();
  saveToPose->strands.clear();
  for (const auto& strand : _strandsControllers) saveToPose->strands.push_back(RecordOf(*strand));
}

void HairStyleController::LoadHairPose() {
  if (!loadFromPose) return Log::Error("{}", kNoPose);
  GatherStrands();
  const std::vector<HairPoseStrandData>& records = loadFromPose->strands;
  // Every strand is checked before the first is moved, so a refusal leaves the style as it was.
  // Records beyond the last strand are ignored.
  for (size_t i = 0; i < _strandsControllers.size(); ++i) {
    const BezierPathController& strand = *_strandsControllers[i];
    if (i >= records.size() || !Covers(records[i], strand))
      return Log::Error("the hair pose has too few records for {}", strand.Owner().Path());
  }
  Log::Info("Loading Hair Pose");
  for (size_t i = 0; i < _strandsControllers.size(); ++i) Apply(records[i], *_strandsControllers[i]);
}

void HairStyleController::OnFirstFrame() {
  // Subscribing anew puts this behind the ribbons, which were enabled later and would wipe what it writes.
  ResetController();
  bruteForceUv = true;
}

void HairStyleController::OnLateFrame() {
  if (std::exchange(bruteForceUv, false)) SetUvs();
}

void HairStyleController::GatherStrands() {
  Gather(Owner(), _strandsControllers);
  Gather(Owner(), _strandsMeshGenerators);
}

void HairStyleController::WatchStrands() {
  GatherStrands();
  for (const auto& strand : _strandsControllers) {
    // Removing first keeps a single subscription for each strand, however often this runs.
    strand->OnPathChanged.RemoveAll(this);
    strand->OnPathChanged.Add(this, &HairStyleController::HandlePathChanged);
  }
}

void HairStyleController::HandlePathChanged(BezierPathController::Change change) {
  // The event also comes in frames without a change, and those must not lay the coordinates again.
  if (alwaysUpdateColorUv && change != BezierPathController::Change::None) SetUvs();
}

void HairColor::SaveTexture() {
  Log::Warning("HairColor.png was not saved: a style has no picture to write");
}

}  // namespace tresses
