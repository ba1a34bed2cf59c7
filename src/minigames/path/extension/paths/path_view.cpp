/*
 * Runs the moving parts of a path: the braid that is wiped away and the guide hand that loops
 * along its points. The path view adds authoring help and the checks that the tool's movement
 * relies on.
 */
#include "minigames/path/extension/paths/path_view.hpp"

#include "flow/camera/camera_view.hpp"
#include "flow/camera/i_camera_service.hpp"
#include "hair/model/hair_base_view.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {

namespace {

// One full trace takes this long, however many points the way has.
constexpr float kTraceSeconds = 2;

}  // namespace

REGISTER_TYPE(HairExtensionHandFollowPath);
REGISTER_TYPE(HairExtensionPathBraidsView);
REGISTER_TYPE(HairExtensionPathView);

void HairExtensionPathBraidsView::Unravel(float seconds) {
  // The reveal value falls from 1 to 0, and the object is switched off only after that, so the
  // wipe stays visible to its end.
  TweenValue(*this, 1.0f, 0, seconds, [this](float shown) {
    _meshRenderer->OwnMaterial().SetFloat(kRevealProperty, shown);
  }).OnComplete([this] { Owner().SetActive(false); });
}

void HairExtensionHandFollowPath::OnCreated() {
  std::vector<Vec3> positions;
  for (const auto& point : pathPoints) positions.push_back(point->Position());
  _tween = TweenAlong(Owner(), CatmullRomSpline(std::move(positions)), kTraceSeconds)
               .Ease(EEase::InOutQuad)
               .Loop(ELoop::Restart);
}

void HairExtensionHandFollowPath::OnFrame() {
  Owner().LookAt(_cameraService->CameraView()->cameraObject->Owner().Position());
}

void HairExtensionHandFollowPath::DeActivate(bool status) {
  Owner().SetActive(status);
  // The loop has no end of its own, so hiding the hand has to cancel it.
  if (!status) _tween.Cancel();
}

void HairExtensionHandFollowPath::Check(const Checker& check) const {
  check.That(pathPoints.size() >= 3, "pathPoints", "there must be a point between the two end controls");
}

void HairExtensionPathView::Reset() {
  // The tool passes the points in list order, so the order in which this search finds them
  // matters.
  spawnPoints = Owner().GetAllInChildren<HairExtensionSpawnPointView>();
  braid = Ref(Owner().GetInChildren<HairExtensionPathBraidsView>());
}

void HairExtensionPathView::Check(const Checker& check) const {
  check.That(!spawnPoints.empty(), "spawnPoints", "a path needs a point");
  // At 0 the tool's progress would never reach 1, and the placing would not end by itself.
  check.That(toolMoveSpeed > 0, "toolMoveSpeed", "it must be above 0");
}

}  // namespace tresses
