#pragma once

#include "platform/navigation/nav_mesh_surface.hpp"

namespace tresses {

/// Walks its object over the nearest surface, round the obstacles; other agents are none. Disabling it drops
/// its destination and leaves the object to other code, from wherever it will later step back on the floor.
class NavMeshAgent final : public Component {
 public:
  float speed = 1.3f;        ///< metres per second
  float angularSpeed = 540;  ///< degrees per second, at which it turns to face its way

  /// It stops as near as it can get. Fails when there is no surface.
  void SetDestination(Vec3 destination);
  bool IsWalking() const { return _nextCorner < _corners.size(); }

  REFLECT(NavMeshAgent, speed, angularSpeed)

 private:
  void OnFrame() override;
  void OnDisabled() override { _corners.clear(); }
  void Plan();
  void TurnTowards(Vec3 direction);

  Ref<NavMeshSurface> _surface;
  int _surfaceVersion = 0;  ///< for which the way was found
  Vec3 _destination = kZero;
  std::vector<Vec3> _corners;
  size_t _nextCorner = 0;
};

}  // namespace tresses
