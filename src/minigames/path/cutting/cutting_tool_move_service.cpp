/*
 * Turns stick input into the movement of the scissors and the flip of their blades. The joystick
 * handler only changes numbers: the surface's two coordinates and the blades' wanted angles. The
 * surface's own MoveTool, run on the update tick, clamps the coordinates and places the tool,
 * while the drag handler applies the angles to the blades. Everything is hooked up between the
 * cutting service's OnBegin and OnEnd.
 */
#include "flow/player_control/player_control_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "hair/cutting/hair_raycaster.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/path/cutting/cutting_config.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"

namespace tresses {
namespace {

/// How the blades lie for one way of travel, in degrees.
struct BladePose {
  float pitch, roll;
};
constexpr BladePose kGoingRight{0, 75}, kGoingLeft{30, 265};

/// By the shorter way round.
float LerpAngle(float from, float to, float t) {
  // From 75 to 265 the turn is 190, which becomes -170, so the blades roll down through 0 to -95,
  // the same angle as 265. The result is not wrapped to 0 to 360, and need not be, since the next
  // call wraps the difference.
  const float turn = Repeat(to - from, 360);
  return from + (turn > 180 ? turn - 360 : turn) * Clamp01(t);
}

class HairCuttingToolMoveService final : public IHairCuttingToolMoveService {
 public:
  void Construct(HairCuttingConfig& config, IHairCuttingService& cuttingService, IToolsService& toolsService,
                 IPlayerControlService& playerControlService, IPlayerLoop& playerLoop,
                 IHairService& hairService, IHapticFeedbackService& hapticsService) {
    _config = &config;
    _cuttingService = &cuttingService;
    _toolsService = &toolsService;
    _controls = &playerControlService;
    _playerLoop = &playerLoop;
    _hairService = &hairService;
    _hapticsService = &hapticsService;
    // These two subscriptions are the service's only way in, as its interface has no methods.
    cuttingService.OnBegin.Add(this, &HairCuttingToolMoveService::Begin);
    cuttingService.OnEnd.Add(this, &HairCuttingToolMoveService::End);
  }

 private:
  void Begin() {
    _currentSide = 1;
    SpawnScissors();
    PlayerControlJoystickModule& joystick = _controls->JoystickModule();
    _cuttingService->OnPathAssigned.Add(this, &HairCuttingToolMoveService::OnPathAssigned);
    joystick.OnJoystick.Add(this, &HairCuttingToolMoveService::MoveTool);
    _controls->DragModule().OnDrag.Add(this, &HairCuttingToolMoveService::RotateTool);
    joystick.OnJoystickStarted.Add(this, [this] { _mouseHeld = true; });
    joystick.OnJoystickEnded.Add(this, [this] { _mouseHeld = false; });
  }

  void End() {
    // The tick was subscribed in the surface's name, not this service's, so it has to be removed
    // by the surface. It goes before DestroyTool below, since each tick writes to the tool's
    // transform.
    if (_currentPath) _playerLoop->OnUpdateTick.RemoveAll(&*_currentPath);
    PlayerControlJoystickModule& joystick = _controls->JoystickModule();
    for (Event<Vec3>* event : {&joystick.OnJoystick, &_controls->DragModule().OnDrag,
                               &joystick.OnJoystickStarted, &joystick.OnJoystickEnded}) {
      event->RemoveAll(this);
    }
    _cuttingService->OnPathAssigned.RemoveAll(this);
    _toolsService->DestroyTool();
  }

  void SpawnScissors() {
    const SceneObject& tool = _toolsService->SpawnTool(_config->toolId, nullptr).Owner();
    HairRaycaster* raycaster = tool.GetInChildren<HairRaycaster>();
    if (tool.Children().empty() || !raycaster) Fail("{} needs blades and a hair raycaster", tool.name);
    // The first child carries the blades. MoveTool of the surface turns the tool's root, and the
    // flip turns this child, so neither overwrites the other. A tool prefab must keep the blades
    // first.
    _toolSkin = *tool.Children().front();
    // Starting from the authored angles lets the first flip ease away from them without a jump; y
    // is never changed afterwards.
    _toolSkinRotation = _toolSkin->LocalEuler();
    raycaster->Initialize(_hairService->Hair()->GetHairView(EHairType::Lifted),
                          _hairService->HairColorConfig()->topColor);
    raycaster->OnHairCut.Add(this, &HairCuttingToolMoveService::PlayToolAnimation);
  }

  void PlayToolAnimation() {
    _toolsService->CurrentToolAnimation()->StartAnim();
    _hapticsService->TriggerHairCut();
  }

  void OnPathAssigned(Ref<HairCuttingPath> previous, Ref<HairCuttingPath> current) {
    _currentPath = current;
    // On the first assignment there is no previous surface. Later, leaving it subscribed would
    // have two surfaces placing the same tool.
    if (previous) _playerLoop->OnUpdateTick.RemoveAll(&*previous);
    // Has to come before the tick is subscribed, because MoveTool dereferences the transform given
    // here.
    current->Initialize(*_toolsService->CurrentTool()->transformCached);
    _playerLoop->OnUpdateTick.Add(&*current, &HairCuttingPath::MoveTool);
  }

  bool IsSteering() const { return _mouseHeld && _currentPath; }

  void MoveTool(Vec3 stick) {
    if (!IsSteering()) return;
    // May run past the surface's bounds for a moment; the surface clamps it on its tick. With a
    // speed of 0.5 and the stick fully right, a frame of 0.02 seconds adds 0.01.
    _currentPath->xLerpValue += stick.x * _currentPath->toolSpeed.x * Time::Delta();
    _currentPath->yLerpValue += stick.y * _currentPath->toolSpeed.y * Time::Delta();

    _currentSide = stick.x >= 0 ? 1 : -1;
    const BladePose pose = _currentSide > 0 ? kGoingRight : kGoingLeft;
    // A share of what is left, so the flip slows as it nears the pose. At a flipSpeed of 5 and
    // 0.02 seconds it is 0.1: of 170 degrees the first step covers 17, the next 15.3. LerpAngle
    // caps the share at 1, so a long frame cannot overshoot.
    const float step = _config->flipSpeed * Time::Delta();
    _toolSkinRotation.z = LerpAngle(_toolSkinRotation.z, pose.roll, step);
    _toolSkinRotation.x = LerpAngle(_toolSkinRotation.x, pose.pitch, step);
  }

  void RotateTool() {
    if (IsSteering()) _toolSkin->SetLocalEuler(_toolSkinRotation);
  }

  const HairCuttingConfig* _config = nullptr;
  IHairCuttingService* _cuttingService = nullptr;
  IToolsService* _toolsService = nullptr;
  IPlayerControlService* _controls = nullptr;
  IPlayerLoop* _playerLoop = nullptr;
  IHairService* _hairService = nullptr;
  IHapticFeedbackService* _hapticsService = nullptr;

  Ref<HairCuttingPath> _currentPath;
  /// The blades, and the Euler angles that they are being steered through.
  Ref<SceneObject> _toolSkin;
  Vec3 _toolSkinRotation = kZero;
  bool _mouseHeld = false;
  int _currentSide = 1;  ///< +1 while the stick points right or straight up or down, -1 while left
};

}  // namespace

void HairCuttingInstaller::BindToolMover(Container& container) {
  container.Bind<IHairCuttingToolMoveService, HairCuttingToolMoveService>(ECreation::NonLazy);
}

}  // namespace tresses
