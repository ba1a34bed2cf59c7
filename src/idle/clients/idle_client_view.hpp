#pragma once

#include "platform/animation/animator.hpp"
#include "platform/core/event.hpp"
#include "platform/navigation/nav_mesh_agent.hpp"

namespace tresses {

class IdleStationView;

/// A place to which clients walk.
class IdleClientNavigationSpot : public Component {
 public:
  Ref<SceneObject> transformCached;

  void Reset() { transformCached = Owner(); }

  REFLECT(IdleClientNavigationSpot, transformCached, Reset)
};

/// For wandering.
class IdleClientNavigationSpotRandom final : public IdleClientNavigationSpot {
 public:
  REFLECT_DERIVED(IdleClientNavigationSpotRandom, IdleClientNavigationSpot)
};

/// Where clients appear and leave.
class IdleClientNavigationSpotSalonEntrance final : public IdleClientNavigationSpot {
 public:
  REFLECT_DERIVED(IdleClientNavigationSpotSalonEntrance, IdleClientNavigationSpot)
};

/// A place in a station's queue.
class IdleClientNavigationSpotStation final : public IdleClientNavigationSpot {
 public:
  Ref<IdleStationView> station;

  REFLECT_DERIVED(IdleClientNavigationSpotStation, IdleClientNavigationSpot, station)
};

/// Holds a client's hair.
class IdleHairClientSpawnPoint final : public Component {
 public:
  Ref<SceneObject> transformCached;

  REFLECT(IdleHairClientSpawnPoint, transformCached)
};

/// A figure that wanders through a salon, queues, is served and leaves.
class IdleClientView final : public Component {
 public:
  Event<IdleClientView&, IdleStationView&> OnDone;
  /// In every frame in which she is at her spot.
  Event<IdleClientView&> OnArrived;

  Ref<SceneObject> _transformCached;
  Ref<NavMeshAgent> _agent;
  /// Has the triggers "Stand", "Walk" and "Sit".
  Ref<Animator> _animatorCached;
  Ref<IdleHairClientSpawnPoint> hairSpawnPoint;
  bool waitingInQueue = false, arrivedAtSpot = false, isOperated = false, isDone = false;

  void SendToSpot(IdleClientNavigationSpot& spot);
  void StartOperateAtStation(IdleStationView& station);
  void FinishOperate(IdleStationView& station);

  void Reset() {
    _transformCached = Owner();
    _agent = Owner().Get<NavMeshAgent>();
    _animatorCached = Owner().GetInChildren<Animator>();
  }

  REFLECT(IdleClientView, _transformCached, _agent, _animatorCached, hairSpawnPoint, Reset)

 private:
  void OnFrame() override;

  Ref<IdleClientNavigationSpot> _currentSpot;
};

}  // namespace tresses
