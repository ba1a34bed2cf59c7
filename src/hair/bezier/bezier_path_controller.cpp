/*
 * Gathers the objects below a strand as its anchors, refits the path when they change, and reports
 * the outcome in each frame. HasChanged uses up the anchors' moved flags, so one caller sees a
 * given move; other code should listen to OnPathChanged. Refit leaves the flags alone.
 */
#include "hair/bezier/bezier_path_controller.hpp"

namespace tresses {
namespace {

void GatherBelow(const SceneObject& object, std::vector<Ref<SceneObject>>& found) {
  for (const auto& child : object.Children()) {
    found.emplace_back(*child);
    GatherBelow(*child, found);
  }
}

}  // namespace

REGISTER_TYPE(BezierPathController);
REGISTER_TYPE(Point);

void BezierPathController::SetAnchors() {
  anchorPoints.clear();
  GatherBelow(Owner(), anchorPoints);
}

BezierPathController::Change BezierPathController::HasChanged() {
  bool recount = static_cast<int>(Owner().Children().size()) != _lastCount;
  bool moved = false;
  for (const Ref<SceneObject>& anchor : anchorPoints) {
    if (!anchor) {
      recount = true;  // another may have taken its place within the frame
    } else if (anchor->HasMoved()) {
      moved = true;
      anchor->ClearMoved();
    }
  }
  if (recount) {
    SetAnchors();
    _lastCount = AnchorCount();
    // The gathered anchors may still be flagged as moved, which would report the same change again
    // in the next frame.
    for (const Ref<SceneObject>& anchor : anchorPoints) anchor->ClearMoved();
  }
  if (recount || moved) FitPath();
  // A new count outranks a move when both happen at once.
  return recount ? Change::Count : moved ? Change::Transform : Change::None;
}

void BezierPathController::Sample(std::vector<PathPoint>& pathPoints, int segmentResulotion) const {
  // Cleared even without a path, so no old samples stay behind.
  pathPoints.clear();
  if (path) BezierMath::GeneratePathPoints(pathPoints, *path, segmentResulotion);
}

void BezierPathController::CreatePath() {
  SetAnchors();
  if (anchorPoints.empty()) {
    CreateObject("Anchor 1", &Owner()).SetPosition(Owner().Position());
    CreateObject("Anchor 2", &Owner()).SetPosition(Owner().Position() + Owner().Forward() * 0.3f);
    // The new objects enter the list only by gathering again, and the path needs both for its one
    // segment.
    SetAnchors();
  }
  path.emplace(anchorPoints, forwardSize);
}

void BezierPathController::Refit() {
  SetAnchors();
  FitPath();
}

void BezierPathController::OnFirstFrame() {
  SetAnchors();
  _lastCount = AnchorCount();
}

void BezierPathController::OnFrame() {
  if (path && !anchorPoints.empty()) OnPathChanged.Raise(HasChanged());
}

void BezierPathController::FitPath() {
  if (path) path->CreateControlPoints(anchorPoints, forwardSize);
}

}  // namespace tresses
