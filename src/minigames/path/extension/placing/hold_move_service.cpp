/*
 * Moves the tool along a spline beside the spawn points while drag events arrive, and ends the
 * placing when the tool reaches the end. The start event builds the spline, resets the progress
 * and subscribes Move; the end event unsubscribes it. Progress is a share of the path, from 0 at
 * the start to 1 at the end.
 */
#include "minigames/path/extension/placing/hold_move_service.hpp"

#include "minigames/path/extension/paths/path_view.hpp"
#include "platform/core/time.hpp"

namespace tresses {

namespace {

/// Seconds at the end of the path, in which the last point may still get its strand.
constexpr float kRestAtEnd = 0.25f;

}  // namespace

void HairExtensionPathHoldMoveService::Construct(HairExtensionPathConfig& config,
                                                 IHairExtensionPathService& pathService,
                                                 IHairExtensionPathSpawner& pathSpawner,
                                                 IPlayerControlService& playerControlService,
                                                 IToolsService& toolsService,
                                                 IGameplayStatesService& gameplayStatesService) {
  _config = &config;
  _pathService = &pathService;
  _pathSpawner = &pathSpawner;
  _playerControlService = &playerControlService;
  _toolsService = &toolsService;
  _gameplayStatesService = &gameplayStatesService;
  pathService.OnGameStart.Add(this, &HairExtensionPathHoldMoveService::Begin);
  pathService.OnGameEnd.Add(this, &HairExtensionPathHoldMoveService::End);
}

std::vector<Vec3> HairExtensionPathHoldMoveService::ControlPoints() const {
  std::vector<Vec3> points;
  for (const auto& point : _pathSpawner->PathView()->spawnPoints) {
    // A point's right axis points into the head, so subtracting it keeps the tool outside the head
    // for a positive offset.
    points.push_back(point->Owner().Position() - point->Owner().Right() * _config->pathTooolOffset);
  }
  // The end controls of a Catmull-Rom spline only shape the curve. Doubling the first and last
  // point lets the curve run through all the real ones: 5 points give 7 controls. The list must
  // not be empty, which the path view's check demands.
  const Vec3 first = points.front(), last = points.back();
  points.insert(points.begin(), first);
  points.push_back(last);
  for (const Vec3& point : points) Log::Info("({:.3f}, {:.3f}, {:.3f})", point.x, point.y, point.z);
  return points;
}

void HairExtensionPathHoldMoveService::Begin() {
  // The path view and the tool must both exist by now, since the spline comes from the view's
  // points and the tool is set on its start at once.
  _spline.emplace(ControlPoints());
  _currentMoveValue = 0;
  _spline->Place(_toolsService->CurrentTool()->Owner(), 0);
  _playerControlService->DragModule().OnDrag.Add(this, &HairExtensionPathHoldMoveService::Move);
}

void HairExtensionPathHoldMoveService::Move() {
  const float before = _currentMoveValue;
  // Scaling by the frame time makes the pace independent of the frame rate: at a speed of 0.1 the
  // whole path takes 10 seconds of holding.
  _currentMoveValue += Time::Delta() * _pathSpawner->PathView()->toolMoveSpeed;
  _spline->Place(_toolsService->CurrentTool()->Owner(), _currentMoveValue);

  // The tool cannot go back for what it has missed, so the placing ends here however little is done.
  if (before < 1 && _currentMoveValue >= 1) {
    // Only the step that crosses 1 gets here, for example from 0.999 to 1.001. Later moves start
    // at 1 or above, so the end is not requested twice.
    _gameplayStatesService->DelayInState(kRestAtEnd, [this] { _pathService->GamePlayEnd(); });
  }
}

// Without this, the next Begin would add Move a second time and the tool would go twice as fast.
void HairExtensionPathHoldMoveService::End() { _playerControlService->DragModule().OnDrag.RemoveAll(this); }

}  // namespace tresses
