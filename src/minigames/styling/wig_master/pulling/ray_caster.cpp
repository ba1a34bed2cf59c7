/*
 * Decides at the start of a touch whether it lands on a roller, by casting a ray from the camera
 * through the pointer; a hit sets readyForDrag on the strands through PullNode. Touches are
 * noticed from Init until UnSubscribe.
 */
#include "minigames/styling/wig_master/pulling/ray_caster.hpp"

#include "flow/camera/camera_view.hpp"
#include "flow/camera/i_camera_service.hpp"
#include "platform/physics/physics.hpp"

namespace tresses {
namespace {

constexpr std::string_view kRollerTag = "wigMasterNode";
constexpr float kReach = 100;  ///< metres

}  // namespace

REGISTER_TYPE(PullNode);
REGISTER_TYPE(RayCaster);

void RayCaster::Construct(IPlayerControlService& playerControl, ICameraService& camera) {
  playerControlService = &playerControl;
  cameraService = &camera;
}

void RayCaster::Init() {
  playerControlService->DragModule().OnDragStarted.Add(this, &RayCaster::OnDragStarted);
  if (!mainCam) mainCam = cameraService->CameraView()->cameraObject;
}

void RayCaster::UnSubscribe() {
  playerControlService->DragModule().OnDragStarted.Remove(this, &RayCaster::OnDragStarted);
}

void RayCaster::OnDragStarted() {
  if (!Input::PointerPressed()) return;
  const auto hit = Physics::Raycast(mainCam->ScreenPointToRay(Input::PointerPosition()), kReach, layerMask);
  // A tagged collider must have a PullNode on its own object, since Require is asked of the
  // collider's owner.
  if (hit && hit->collider->Owner().tag == kRollerTag)
    hit->collider->Owner().Require<PullNode>().ActivateNode();
}

}  // namespace tresses
