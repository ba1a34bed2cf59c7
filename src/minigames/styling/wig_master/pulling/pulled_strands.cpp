/*
 * Holds what pulled strands share: adding and removing the three drag handlers, laying nodes in
 * order, and stepping the roller and the width. The handlers are virtual, so the events reach the
 * derived class.
 */
#include "minigames/styling/wig_master/pulling/pulled_strands.hpp"

#include <algorithm>

namespace tresses {

REGISTER_TYPE(WigMasterPathPointsConfig);
REGISTER_TYPE(WigMasterBezierMeshGeneratorConfig);

void WigMasterPathPointsConfig::Check(const Checker& check) const {
  check.That(minHeight <= maxHeight, "minHeight", "must not be above maxHeight");
}

void PulledStrands::ListenToDrags() {
  PlayerControlDragModule& drag = playerControlService->DragModule();
  drag.OnDragStarted.Add(this, &PulledStrands::OnDragStarted);
  drag.OnDrag.Add(this, &PulledStrands::OnDrag);
  drag.OnDragEnded.Add(this, &PulledStrands::OnDragEnd);
}

void PulledStrands::IgnoreDrags() {
  PlayerControlDragModule& drag = playerControlService->DragModule();
  drag.OnDragStarted.RemoveAll(this);
  drag.OnDrag.RemoveAll(this);
  drag.OnDragEnded.RemoveAll(this);
}

void PulledStrands::AddNode(const PathPoint& point) {
  const Point& node = Instantiate(Tuning().pf_pathPoint, Pose{point.pos, point.rot}, spawnPointsHolder.Get());
  list_nodes.emplace_back(node.Owner());
}

bool PulledStrands::MoveRollerTo(float point) {
  if (list_nodes.empty()) return false;
  // The bounds keep the index inside the list, and the cast drops the fraction: 3.9 gives index 2,
  // the third node. An empty list has returned already, since its upper bound would be below 1.
  currPoint = std::clamp(point, 1.0f, static_cast<float>(list_nodes.size()));
  pullNode->SetPosition(list_nodes[static_cast<size_t>(currPoint) - 1]->Position());
  return true;
}

void PulledStrands::ApproachWidth(float target) {
  currWidth = Approach(currWidth, target, Tuning().widthRetractionSpeed);
}

}  // namespace tresses
