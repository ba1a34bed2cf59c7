/*
 * Moves an object along the corners that its surface finds for it. `SetDestination` picks the
 * surface and plans; `OnFrame` plans again when the surface's version has changed, then walks and
 * turns.
 */
#include "platform/navigation/nav_mesh_agent.hpp"

#include "platform/core/time.hpp"

namespace tresses {

REGISTER_TYPE(NavMeshAgent);

void NavMeshAgent::SetDestination(Vec3 destination) {
  _surface = NavMeshSurface::Nearest(Owner().Position());
  if (!_surface) Fail("{} has no NavMeshSurface to walk on", Owner().Path());
  _destination = destination;
  Plan();
}

void NavMeshAgent::Plan() {
  _surface->FindPath(Owner().Position(), _destination, _corners);
  _surfaceVersion = _surface->Version();
  _nextCorner = 0;
}

void NavMeshAgent::OnFrame() {
  if (!IsWalking() || !_surface) return;
  if (_surface->Version() != _surfaceVersion) Plan();

  const Vec3 before = Owner().Position();
  Vec3 position = before;
  // What is left of the stride after a corner goes into the next leg: with a stride of 0.5 and a
  // corner 0.2 away, 0.3 remain.
  for (float stride = speed * Time::Delta(); stride > 0 && IsWalking();) {
    const Vec3 corner = _corners[_nextCorner];
    const float distance = glm::distance(position, corner);
    if (distance > stride) {
      position += (corner - position) * (stride / distance);
      break;
    }
    position = corner;
    stride -= distance;
    ++_nextCorner;
  }
  Owner().SetPosition(position);
  TurnTowards(position - before);
}

void NavMeshAgent::TurnTowards(Vec3 direction) {
  // Without horizontal movement there is no heading to turn to.
  if (std::hypot(direction.x, direction.z) <= kTinyLength) return;
  const float yaw = Owner().Euler().y;
  // Brings the difference into -180 to 180, so that the turn takes the shorter way: from a yaw of
  // 350 to a heading of 10 it is 20, not -340.
  const float turn = Repeat(glm::degrees(std::atan2(direction.x, direction.z)) - yaw + 180, 360) - 180;
  const float most = angularSpeed * Time::Delta();
  Owner().SetEuler({0, yaw + Clamp(turn, -most, most), 0});
}

}  // namespace tresses
