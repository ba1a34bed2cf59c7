/*
 * Builds a layout from stored poses: one root object, a child for each group, and under it the
 * group's points. Each range contributes its stored poses and evenly spaced ones between them.
 * Points enter the layout's list in the order in which they become children of their groups, as
 * the layout's own check demands.
 */
#include "minigames/path/ktip/layout/ktip_point_creator.hpp"

namespace tresses {

REGISTER_TYPE(KTipHairPointCreator);

void KTipHairPointCreator::CreatePoints() {
  DestroyPoints();
  _layout = CreateObject("KTip Points").Add<KTipPointList>();
  for (const KTipPointInfo& info : _pointInfos) CreateGroup(info);
}

void KTipHairPointCreator::DestroyPoints() {
  if (_layout) Destroy(_layout->Owner());
  // Cleared so that a second call finds nothing to destroy.
  _layout = nullptr;
}

void KTipHairPointCreator::CreateGroup(const KTipPointInfo& info) {
  const std::string name = fmt::format("Point Group {}", _layout->pointGroups.size() + 1);
  auto& group = CreateObject(name, &_layout->Owner()).Add<KTipPointGroup>();
  group.cameraYIndex = info.cameraIndex;
  group.colorIndex = info.colorIndex;
  // Must come before the first point, because CreatePoint hangs its point under the last group in
  // the list.
  _layout->AddGroup(group);

  const int last = static_cast<int>(info.pointRange.y);
  // Each pass makes the start of a stretch and the points inside it, leaving its end to the next
  // pass or to the call after the loop. A range from 0 to 2 with one point between gives five
  // points. A range with equal ends gives one.
  for (int index = static_cast<int>(info.pointRange.x); index < last; ++index) {
    const Pose from = Stored(index), to = Stored(index + 1);
    CreatePoint(from);
    for (int between = 1; static_cast<float>(between) <= hairCount; ++between) {
      // Dividing by one more than the count keeps the new points off both ends: a count of 3 gives
      // shares of 0.25, 0.5 and 0.75.
      const float share = static_cast<float>(between) / (hairCount + 1);
      CreatePoint({Lerp(from.position, to.position, share), Lerp(from.rotation, to.rotation, share)});
    }
  }
  CreatePoint(Stored(last));
}

void KTipHairPointCreator::CreatePoint(const Pose& pose) {
  SceneObject& point = CreateObject("Point", &_layout->pointGroups.back()->Owner());
  point.SetPosition(pose.position);
  point.SetRotation(pose.rotation);
  _layout->AddPoint(point);
}

Pose KTipHairPointCreator::Stored(int index) const {
  return {_positionConfig->positions.at(index), _positionConfig->rotations.at(index)};
}

void KTipHairPointCreator::Check(const Checker& check) const {
  const auto stored =
      std::min(std::ssize(_positionConfig->positions), std::ssize(_positionConfig->rotations));
  for (const KTipPointInfo& info : _pointInfos) {
    // Converted to whole numbers just as CreateGroup does it, so both judge the same indices. The
    // upper end is itself read, hence it must be below the stored count.
    const glm::ivec2 range = info.pointRange;
    check.That(std::min(range.x, range.y) >= 0 && std::max(range.x, range.y) < stored, "_pointInfos",
               "a range must lie within the stored positions");
  }
}

}  // namespace tresses
