/*
 * Draws a ribbon to a share of its length that dragging changes step by step, and moves a roller
 * along with it. The first frame turns path points into nodes, and their number, totalPoints,
 * converts the drawn share into a roller position. Dragging down lengthens the ribbon and dragging
 * up shortens it; with no drag, the width heads back to its resting value.
 */
#include "minigames/styling/wig_master/pulling/follow_path.hpp"

#include <algorithm>

namespace tresses {
namespace {

constexpr float kAnchorSpeed = 100;  ///< per second

}  // namespace

REGISTER_TYPE(FollowPath);

void FollowPath::Check(const Checker& check) const {
  check.That(Owner().Get<BezierMeshGenerator>() != nullptr, "", "needs a BezierMeshGenerator beside it");
}

void FollowPath::OnCreated() {
  _generator = Owner().Require<BezierMeshGenerator>();
  _controller = Owner().Require<BezierPathController>();
  ListenToDrags();
  _generator->UpdatePercentageDrawn(currPercentDrawn);
}

void FollowPath::OnFirstFrame() {
  const std::vector<PathPoint>& points = _generator->ReturnPathPoints();
  // With 30 points and 4 anchors, points 3, 7 and so on up to 27 become 7 nodes, and the last two
  // points are left out. A stride of at least 1 prevents a division by zero and an endless loop
  // when there are no anchors.
  const auto stride = static_cast<size_t>(std::max(_controller->AnchorCount(), 1));
  totalPoints = static_cast<int>(points.size() / stride);
  for (size_t number = stride; number <= points.size(); number += stride) AddNode(points[number - 1]);
  _generator->UpdateWidth(Tuning().restingWidth);
}

void FollowPath::OnFrame() {
  if (retractTimer > 0) {
    retractTimer -= Time::Delta();
    _generator->UpdatePercentageDrawn(currPercentDrawn);
    AdjustNodePosition();
  }
  if (readyForDrag) return;
  UpdateWidth(Tuning().restingWidth);
  Log::Info("retracting");
}

void FollowPath::OnDrag(Vec3 delta) {
  if (!readyForDrag) return;
  currPos = delta;
  if (currPos.y > prevPos.y) {
    Stretch(-Tuning().heightRevealAmt);
    AdjustNodePosition();
    isPullingUp = true;
  } else if (currPos.y < prevPos.y) {
    // The roller is placed from the share drawn so far, before the ribbon grows; on the way up the
    // ribbon is redrawn first.
    AdjustNodePosition();
    Stretch(Tuning().heightRevealAmt);
    isPullingUp = false;
  }
}

void FollowPath::OnDragEnd() {
  if (!std::exchange(readyForDrag, false) || isPullingUp) return;
  Log::Info("Retract{}", Owner().Parent() ? Owner().Parent()->name : "");
  lastPercentDrawn = currPercentDrawn - Tuning().heightRetractAmount;
}

void FollowPath::CalculatePercentageDrawn(const CastHit& hit) {
  // The count is 0 until the first frame has built the nodes, and it is the divisor below.
  if (totalPoints == 0) return;
  const SceneObject& marker = hit.collider->Owner();
  const auto index = static_cast<float>(marker.Require<Point>().Index());
  // Index 3 of 12 draws a quarter. currPercentDrawn keeps its value, so the next drag step starts
  // from that and not from here.
  _generator->UpdatePercentageDrawn(index / static_cast<float>(totalPoints));
  if (anchorEnd) anchorEnd->SetPosition(Approach(anchorEnd->Position(), marker.Position(), kAnchorSpeed));
}

void FollowPath::Stretch(float step) {
  currPercentDrawn = std::clamp(currPercentDrawn + step, Tuning().minHeight, Tuning().maxHeight);
  _generator->UpdatePercentageDrawn(currPercentDrawn);
  UpdateWidth(Tuning().stretchWidth);
}

void FollowPath::UpdateWidth(float target) {
  ApproachWidth(target);
  _generator->UpdateWidth(currWidth);
}

}  // namespace tresses
