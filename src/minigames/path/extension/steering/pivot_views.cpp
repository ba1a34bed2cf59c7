/*
 * Connects the pivots to the tool and the camera. A press puts the tool in place and its release
 * takes it away, until the pivot's rotation reports its end and switches the handler off. The tool
 * pivot also spawns the tool and drives its animation, and the resets find their references by the
 * nesting of the objects.
 */
#include "minigames/path/extension/steering/pivot_views.hpp"

#include "flow/player_control/player_control_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "minigames/path/extension/config/extension_config.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {

namespace {

// Fails with the parent's path, so a wrongly nested prefab can be found from the message.
SceneObject& FirstChildOf(const SceneObject& parent) {
  if (parent.Children().empty()) Fail("{} has no child", parent.Path());
  return *parent.Children().front();
}

}  // namespace

REGISTER_TYPE(CameraPivotView);
REGISTER_TYPE(HairExtensionPivotView);
REGISTER_TYPE(PathToolPositionHandler);
REGISTER_TYPE(ToolPivotView);

void PathToolPositionHandler::OnEnabled() {
  _playerControlService->DragModule().OnDragStarted.Add(this, &PathToolPositionHandler::PlaceTool);
  _playerControlService->DragModule().OnDragEnded.Add(this, &PathToolPositionHandler::RemoveTool);
  pivotRotation->OnRotationEnd.Add(this, &PathToolPositionHandler::SetDisable);
}

void PathToolPositionHandler::OnDisabled() {
  _playerControlService->DragModule().OnDragStarted.RemoveAll(this);
  _playerControlService->DragModule().OnDragEnded.RemoveAll(this);
  // The rotation may already be destroyed when this runs, for example while the whole pivot is
  // torn down.
  if (pivotRotation) pivotRotation->OnRotationEnd.RemoveAll(this);
}

void PathToolPositionHandler::SetDisable() {
  // Done before disabling, because a disabled handler no longer hears the release that would take
  // the tool away.
  RemoveTool();
  SetEnabled(false);
}

void PathToolPositionHandler::MoveToolTo(float endValue, std::function<void()> onComplete) {
  // A quick press and release can start a move while the last one runs; only the newest may set
  // the position.
  _tweener.Cancel();
  // Only the local z changes: from (0.2, 0.1, 0.5) with an end value of 0 the tool goes to (0.2,
  // 0.1, 0).
  const Vec3 end(Vec2(Owner().LocalPosition()), endValue);
  _tweener = TweenLocalPosition(Owner(), end, toolMoveTime).OnComplete(std::move(onComplete));
}

void ToolPivotView::Construct(HairExtensionPathConfig& config, IToolsService& toolsService) {
  _config = &config;
  _toolsService = &toolsService;
}

void ToolPivotView::Initialize() { _toolsService->SpawnTool(_config->toolID, toolTransform.Get()); }

void ToolPivotView::AnimationState(bool state) {
  // Needs a current tool with an animation, so Initialize has to come first.
  IToolAnimation& animation = *_toolsService->CurrentToolAnimation();
  state ? animation.StartAnim() : animation.EndAnim();
}

void ToolPivotView::Reset() {
  pivotRotation = Owner().GetInChildren<HairExtensionPivotRotation>();
  // The tool's place is the first child of the rotating object, so the rotation must be found
  // before it.
  toolTransform = FirstChildOf(pivotRotation->Owner());
}

void CameraPivotView::Reset() {
  // Here the rotation must sit on the first child itself, while the tool pivot searches all the
  // objects below it.
  pivotRotation = FirstChildOf(Owner()).Require<HairExtensionPivotRotation>();
  cameraTransform = FirstChildOf(pivotRotation->Owner());
}

}  // namespace tresses
