#include "minigames/styling/braiding/path_view.hpp"

#include "flow/tools/i_tools_service.hpp"

namespace tresses {

REGISTER_TYPE(HairBraidingSegment);
REGISTER_TYPE(HairBraidingPathView);

// Looks the tool up at each call, so one has to be spawned by then.
void HairBraidingSegment::MoveTool() { Lay(*_toolService->CurrentTool()->transformCached); }

void HairBraidingSegment::OnEdited() {
  if (toolTest) Lay(*toolTest);
}

void HairBraidingSegment::Lay(SceneObject& object) const {
  object.SetPosition(spline->Point(lerpValue));
  // The negated tangent turns the object to face the spline's start.
  object.SetRotation(LookRotation(-spline->Tangent(lerpValue), spline->Normal(lerpValue)));
}

void HairBraidingPathView::Check(const Checker& check) const {
  check.That(!braidingSegments.empty(), "braidingSegments", "a path needs at least one segment");
  for (const HairBraidingSegmentData& data : braidingSegments) {
    IdLedger::Use(typeid(CameraStateConfig), data.cameraStateConfig->stateId, check, "braidingSegments");
  }
}

}  // namespace tresses
