/*
 * Fills the list of strands for the segment being braided, and gathers the views' references for
 * authors.
 */
#include "minigames/styling/braiding/dissolve/dissolve_views.hpp"

namespace tresses {

REGISTER_TYPE(HairBraidingSegmentView);
REGISTER_TYPE(HairBraidingAfroView);

void HairBraidingSegmentView::Initialize() {
  // The pointer is not reflected, so code has to set it before this call.
  if (!strandsService) Fail("{} has no list to put its strands on", Owner().Path());
  strandsService->ClearList();
  // Walks the strands, so surplus colliders go unused, while a missing one makes `at` throw.
  for (size_t i = 0; i < hairStrands.size(); ++i)
    strandsService->AddStrand(*colliders.at(i), *hairStrands[i]);
}

void HairBraidingSegmentView::ColliderActiveState(bool enabled) {
  for (const Ref<Collider>& collider : colliders) collider->SetEnabled(enabled);
}

void HairBraidingSegmentView::Reset() {
  transformCached = Owner();
  hairStrands.clear();
  colliders.clear();
  for (const auto& child : Owner().Children()) {
    // Both lists grow together, one entry a child, which keeps their positions paired.
    hairStrands.emplace_back(child->Require<MeshRenderer>());
    colliders.emplace_back(child->Require<Collider>());
  }
}

void HairBraidingSegmentView::Check(const Checker& check) const {
  check.That(colliders.size() >= hairStrands.size(), "colliders", "each strand needs one");
}

void HairBraidingAfroView::Reset() {
  transformCached = Owner();
  segmentViews = Owner().GetAllInChildren<HairBraidingSegmentView>();
}

}  // namespace tresses
