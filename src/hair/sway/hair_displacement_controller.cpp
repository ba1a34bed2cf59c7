/*
 * Turns the movement of the hair's root into a strength and a sideways direction, and writes both
 * to the hair's materials every frame. Strength comes from the distance moved or from a push, and
 * fades by damping; direction follows from where the root went and is scaled by the strength.
 * Closing the window doesn't stop the frames: it makes both head for 0. Initialize must come
 * before any push or opening of the window, as these read the config.
 */
#include "hair/sway/hair_displacement_controller.hpp"

#include "core/timer/timer.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace tresses {
namespace {

const PropertyId kAnimateHair = "_AnimateHair";
const PropertyId kMoveDirection = "_MoveDir";
const PropertyId kCenterPosition = "_CenterPos";
const PropertyId kRightAxis = "_Right";

template <class Write>
void ForEachMaterial(const std::vector<Ref<Renderer>>& renderers, Write write) {
  for (const Ref<Renderer>& renderer : renderers) {
    if (renderer && renderer->SharedMaterial()) write(renderer->OwnMaterial());
  }
}

}  // namespace

REGISTER_TYPE(HairDisplacementController);

void HairDisplacementController::Initialize(const HairConfig& config) {
  _config = &config;
  // Starts from where the root is now, so that the first frame doesn't take the way from the
  // origin for a movement.
  _previousPosition = _transformCached->Position();
  // Room for all the hair's meshes, so that refreshing them when a look changes allocates nothing.
  constexpr size_t kMeshesRoom = 32;
  _controllerMeshes.reserve(kMeshesRoom);
  RefreshControlledRenderers();
}

void HairDisplacementController::RefreshControlledRenderers() {
  // Stilled before the list is dropped: a mesh that has left the root gets no more writes and
  // would keep its last sway.
  ForEachMaterial(_controllerMeshes, [](Material& material) {
    material.SetFloat(kMoveDirection, 0);
    material.SetFloat(kAnimateHair, 0);
  });
  _controllerMeshes.clear();
  Owner().ForEachInChildren<MeshRenderer>(EInclude::InactiveToo,
                                          [&](MeshRenderer& mesh) { _controllerMeshes.emplace_back(mesh); });
}

void HairDisplacementController::EnableDisplacement(float timeLimit) {
  _displacing = true;
  if (_config->displacementTimeLimited) _timeLimit = timeLimit;
}

void HairDisplacementController::AddForce(float force, float time, float delay) {
  // The delayed call passes a delay of 0 and so takes the direct path. The window opens when the
  // push begins, not when it is asked for.
  if (delay > 0) return Timer::Delay(delay, *this, [this, force, time] { AddForce(force, time, 0); });
  EnableDisplacement(_config->displacementTimeLimit);
  // Setting both makes the strength jump to the force instead of easing up to it.
  _currentForce = _targetForce = force;
  _directionForce = 0;
  _applyForceTime = time;
}

void HairDisplacementController::OnFrame() {
  if (!_config) return;
  const Vec3 position = _transformCached->Position();
  const Vec3 moved = position - std::exchange(_previousPosition, position);
  // Strength goes first, because the direction is scaled by this frame's value.
  UpdateStrength(moved);
  UpdateDirection(moved);
  WriteToShaders();

  // At 0 no countdown is running, so a window opened without a limit stays open.
  if (_timeLimit <= 0) return;
  _timeLimit -= Time::Delta();
  if (_timeLimit <= 0) DisableDisplacement();
}

void HairDisplacementController::UpdateStrength(Vec3 moved) {
  if (_applyForceTime > 0) {
    _applyForceTime -= Time::Delta();
  } else {
    // The target is set just below the present strength: from 0.8, a damping of 0.5 over 0.02 s
    // gives 0.79. During a push this is skipped, so the target holds.
    _targetForce = Clamp01(_currentForce - _config->displacementDamping * Time::Delta());
  }
  // Movement can raise the target but never lower it. Moving half of the maximum distance in a
  // frame asks for at least 0.5.
  _targetForce = std::max(_targetForce, Clamp01(glm::length(moved) / _config->maxDisplacementDistance));
  _currentForce = Approach(_currentForce, _displacing ? _targetForce : 0.0f, _config->forceLerp);
}

void HairDisplacementController::UpdateDirection(Vec3 moved) {
  const float sideways = _displacing ? glm::dot(Normalized(moved), _transformCached->Right()) : 0;
  // The scaled value is also where the next frame starts: an eased 0.6 at strength 0.5 is kept as
  // 0.3. At strength 0 the direction is 0 too.
  _directionForce = Approach(_directionForce, sideways, _config->directionLerp) * _currentForce;
}

void HairDisplacementController::WriteToShaders() const {
  const Vec4 center(_transformCached->Position(), 0), right(_transformCached->Right(), 0);
  ForEachMaterial(_controllerMeshes, [&](Material& material) {
    material.SetFloat(kMoveDirection, _directionForce);
    material.SetFloat(kAnimateHair, _currentForce);
    material.SetVector(kCenterPosition, center);
    material.SetVector(kRightAxis, right);
  });
}

}  // namespace tresses
