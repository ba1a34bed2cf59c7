/*
 * Registers the layout types, makes the markers for a layout's points and checks that points,
 * markers and groups agree. The game walks the points by one running index while groups are
 * counted by their children, so both views must list the same points in the same order.
 */
#include "minigames/path/ktip/layout/ktip_points.hpp"

#include "platform/scene/destroy_all.hpp"

namespace tresses {

REGISTER_TYPE(KTipPointView);
REGISTER_TYPE(KTipPointGroup);
REGISTER_TYPE(KTipPointList);
REGISTER_TYPE(KTipPointsForPathConfig);

void KTipPointView::SetFinished(bool success) {
  // Finish tells whether this call closed the marker; a later call leaves the first verdict
  // standing.
  if (Finish(success)) correctKtip = success;
}

void KTipPointList::AddPointViews() {
  // Removes the old markers first and relies on the list being empty afterwards, so that marker
  // and point share an index.
  DestroyPointView();
  for (const Ref<SceneObject>& point : pointTransform) {
    // The right axis points away from the head, so looking along its opposite faces the head. The
    // marker becomes a child of its point.
    const Pose facingTheHead{point->Position(), LookRotation(-point->Right())};
    pointViews.emplace_back(Instantiate(pointViewPrefab, facingTheHead, point.Get()));
  }
}

void KTipPointList::DestroyPointView() { DestroyAll(pointViews); }

void KTipPointList::Check(const Checker& check) const {
  // The last point takes no strand, so a single point would leave nothing to fill.
  check.That(PointCount() >= 2, "pointTransform", "a layout needs at least two points");
  check.That(pointViews.size() == pointTransform.size(), "pointViews", "each point needs one marker");
  std::vector<Ref<SceneObject>> grouped;
  for (const Ref<KTipPointGroup>& group : pointGroups) {
    check.That(group->GetGroupCount() > 0, "pointGroups", "a group needs at least one point");
    for (const auto& point : group->Owner().Children()) grouped.emplace_back(*point);
  }
  // Compares element by element, so a point that is missing, doubled or in another order fails as
  // well.
  check.That(grouped == pointTransform, "pointGroups", "their children must be exactly the points, in order");
}

void KTipPointList::OnDraw() const {
  constexpr float kRadius = 0.002f, kRayLength = 0.05f;
  for (const Ref<SceneObject>& point : pointTransform) {
    // An empty entry is skipped, so a half-edited list can still be drawn.
    if (!point) continue;
    DebugDraw::Sphere(point->Position(), kRadius, DebugDraw::kGreen);
    DebugDraw::Ray(point->Position(), point->Right() * kRayLength, DebugDraw::kGreen);
  }
}

}  // namespace tresses
