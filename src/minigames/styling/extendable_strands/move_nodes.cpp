/*
 * Lets the player drag a node at a fixed depth and reins it in when it strays too far from
 * startPt. A tap measures the depth and starts the drag, OnFrame moves the node while the pointer
 * is held, and DragTo schedules Delay once the leash is taut. Until Delay or its pull back has
 * finished, offLimit keeps a second check from being scheduled.
 */
#include "minigames/styling/extendable_strands/move_nodes.hpp"

#include "flow/camera/camera_view.hpp"
#include "flow/camera/i_camera_service.hpp"
#include "platform/host/input.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {
namespace {

/// From the first length the leash is taut, and from the second it pulls back.
constexpr float kTautLeash = 9.5f, kOverstretchedLeash = 10;
constexpr float kGraceSeconds = 0.3f, kReturnSeconds = 0.3f;

/// What reaches a bound is put one unit inside it.
float KeptInside(float value, float lower, float upper) {
  // With bounds of -6 and 6, 5.9 stays as it is, while 6 and 7 both become 5.
  return value <= lower ? lower + 1 : value >= upper ? upper - 1 : value;
}

}  // namespace

REGISTER_TYPE(WigMasterMoveNodes);

void WigMasterMoveNodes::OnLevelReset() {
  Owner().SetPosition(startPosRef);
  _meshRenderer->OwnMaterial().SetColor(kColorProperty, defaultColor);
}

// Say the leash went taut at 9.6. A node at 9.8 after the grace time stays in hand, and one at
// 10.4 slides back to the point at 9.6.
void WigMasterMoveNodes::Delay() {
  if (LeashLength() < kOverstretchedLeash) {
    offLimit = false;
    return;
  }
  Release();
  TweenPosition(Owner(), resetPosRef, kReturnSeconds).OnComplete([node = Ref(*this)] {
    // The node may be gone before the tween completes, hence the test.
    if (node) node->offLimit = false;
  });
}

void WigMasterMoveNodes::OnCreated() {
  _meshRenderer = Owner().Require<Renderer>();
  useRestriction = true;
  startPosRef = Owner().Position();
  defaultColor = _meshRenderer->OwnMaterial().GetColor(kColorProperty);
  // Without a camera view, the depth is left for the first tap to measure.
  if (_cameraService->CameraView()) MeasureDepth();
}

void WigMasterMoveNodes::OnTapped() {
  MeasureDepth();
  readyForDrag = true;
}

void WigMasterMoveNodes::OnFrame() {
  if (!Input::PointerHeld()) Release();
  if (readyForDrag) DragTo(Input::PointerPosition());
}

void WigMasterMoveNodes::DragTo(Vec2 pixel) {
  Vec3 point = GameCamera().ScreenToWorldPoint(Vec3(pixel, camZDistance));
  if (useRestriction) point = {KeptInside(point.x, minX, maxX), KeptInside(point.y, minY, maxY), point.z};
  Owner().SetPosition(point);
  if (!useRestriction || offLimit || LeashLength() < kTautLeash) return;
  resetPosRef = point;
  Invoke("Delay", kGraceSeconds);
  offLimit = true;
}

const Camera& WigMasterMoveNodes::GameCamera() const { return *_cameraService->CameraView()->cameraObject; }

}  // namespace tresses
