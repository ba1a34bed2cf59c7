/*
 * Lets the joystick steer the current tool over the Bezier path while a game runs. Stick events
 * shift only the path view's two lerp values, and a separate update tick calls `MoveTool` on that
 * view. Both hooks are added on `OnGameStart` and removed on `OnGameEnd`, so input outside a game
 * changes nothing here.
 */
#include "minigames/path/extension/steering/tool_move_service.hpp"

#include "minigames/path/extension/steering/bezier_path_view.hpp"
#include "platform/core/time.hpp"

namespace tresses {

void HairExtensionToolMoveService::Construct(HairExtensionPathConfig& config,
                                             IHairExtensionPathService& pathService,
                                             IPlayerControlService& playerControlService,
                                             IToolsService& toolsService, IPlayerLoop& playerLoop) {
  _config = &config;
  _pathService = &pathService;
  _playerControlService = &playerControlService;
  _toolsService = &toolsService;
  _playerLoop = &playerLoop;
  pathService.OnGameStart.Add(this, &HairExtensionToolMoveService::Begin);
  pathService.OnGameEnd.Add(this, &HairExtensionToolMoveService::End);
}

void HairExtensionToolMoveService::Begin() {
  _pathService->BezierPathView()->Initialize(_toolsService->CurrentTool()->Owner());
  _playerControlService->JoystickModule().OnJoystick.Add(this, &HairExtensionToolMoveService::Move);
  _playerLoop->OnUpdateTick.Add(this, [this] { _pathService->BezierPathView()->MoveTool(); });
}

void HairExtensionToolMoveService::Move(Vec3 stick) {
  HairExtensionBezierPathView& path = *_pathService->BezierPathView();
  path.xLerpValue += stick.x * _config->toolMoveSpeed.x * Time::Delta();
  path.yLerpValue += stick.y * _config->toolMoveSpeed.y * Time::Delta();
}

void HairExtensionToolMoveService::End() {
  _playerControlService->JoystickModule().OnJoystick.RemoveAll(this);
  _playerLoop->OnUpdateTick.RemoveAll(this);
}

}  // namespace tresses
