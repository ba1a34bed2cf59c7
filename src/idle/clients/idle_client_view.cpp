/*
 * Walks a client to a spot, reports her arrival, and seats her at a station and releases her
 * again. SendToSpot sets the target that OnFrame checks; being served clears it, so arrivals cease
 * until she is sent somewhere anew.
 */
#include "idle/clients/idle_client_view.hpp"

#include "idle/stations/idle_station_view.hpp"

namespace tresses {
namespace {

constexpr ParameterId kStand("Stand"), kWalk("Walk"), kSit("Sit");
// Compared with a squared distance, so she counts as arrived within about 0.32 metres.
constexpr float kArrivalSqrDistance = 0.1f;  // square metres

}  // namespace

REGISTER_TYPE(IdleClientNavigationSpot);
REGISTER_TYPE(IdleClientNavigationSpotRandom);
REGISTER_TYPE(IdleClientNavigationSpotSalonEntrance);
REGISTER_TYPE(IdleClientNavigationSpotStation);
REGISTER_TYPE(IdleHairClientSpawnPoint);
REGISTER_TYPE(IdleClientView);

void IdleClientView::OnFrame() {
  if (!_currentSpot) return;
  const SceneObject& spot = *_currentSpot->transformCached;
  if (SqrLength(spot.Position() - _transformCached->Position()) <= kArrivalSqrDistance) {
    _animatorCached->SetTrigger(kStand);
    arrivedAtSpot = true;
    OnArrived.Raise(*this);
  }
  // While she queues she faces the way her spot points, not the way she came.
  if (waitingInQueue && arrivedAtSpot && !isOperated)
    _transformCached->SetRotation(LookRotation(spot.Forward()));
}

void IdleClientView::SendToSpot(IdleClientNavigationSpot& spot) {
  _currentSpot = spot;
  arrivedAtSpot = false;
  _agent->SetDestination(spot.transformCached->Position());
  _animatorCached->SetTrigger(kWalk);
}

void IdleClientView::StartOperateAtStation(IdleStationView& station) {
  _currentSpot = nullptr;
  isOperated = true;
  waitingInQueue = false;
  // The agent is switched off before she is placed, so that it does not steer her off the seat.
  _agent->SetEnabled(false);
  _transformCached->SetPosition(station.transformCached->Position());
  _transformCached->SetRotation(station.transformCached->Rotation());
  _animatorCached->SetTrigger(kSit);
}

void IdleClientView::FinishOperate(IdleStationView& station) {
  isOperated = false;
  // Set before OnDone, along with the agent, because the listener sends her home at once and her
  // arrival there is judged by this flag.
  isDone = true;
  _agent->SetEnabled(true);
  OnDone.Raise(*this, station);
}

}  // namespace tresses
