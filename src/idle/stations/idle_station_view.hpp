#pragma once

#include "idle/clients/idle_client_view.hpp"
#include "platform/ui/canvas_image.hpp"

namespace tresses {

class IIdleStationService;
struct IdleStationConfig;

/// The figure that works at a station.
class IdleStationOperatorView final : public Component {
 public:
  Ref<Animator> _animatorCached;

  void PlayOperateAnimation() { _animatorCached->SetTrigger("Walk"); }
  void StopOperateAnimation() { _animatorCached->SetTrigger("Stand"); }

  void Reset() { _animatorCached = Owner().GetInChildren<Animator>(); }

  REFLECT(IdleStationOperatorView, _animatorCached, Reset)
};

/// Shows how far the served client is. It lives on the canvas, or below a `PinnedToWorld`.
class IdleStationTimerView final : public Component {
 public:
  Ref<CanvasImage> _timerImage;
  Ref<SceneObject> _timerObject;

  /// From 0, at which it hides, to 1.
  void UpdateTimer(float progress);

  REFLECT(IdleStationTimerView, _timerImage, _timerObject)
};

/// A built station, which serves its queue one client at a time.
class IdleStationView final : public Component {
 public:
  Event<IdleStationView&> OnOperationStarted, OnOperationEnded;

  /// Where the served client sits.
  Ref<SceneObject> transformCached;
  /// From the front of the queue to its back.
  std::vector<Ref<IdleClientNavigationSpotStation>> queueSpots;
  Ref<SceneObject> operatorSpawnPoint;
  Ref<IdleStationTimerView> timerView;

  void Initialize(const IdleStationConfig& config);
  const IdleStationConfig& Config() const { return *_config; }
  bool HasPlaceInQueue() const { return _queuedClients.size() < queueSpots.size(); }
  /// These two need a place in the queue.
  IdleClientNavigationSpot& GetNextEmptyQueueSpot() const { return *queueSpots.at(_queuedClients.size()); }
  void AddClientToQueue(IdleClientView& client);

  REFLECT(IdleStationView, transformCached, queueSpots, operatorSpawnPoint, timerView)

 private:
  void OnFrame() override;
  void StartServing();
  void Serve();

  const IdleStationConfig* _config = nullptr;
  Ref<IdleStationOperatorView> _operator;
  std::vector<Ref<IdleClientView>> _queuedClients;
  Ref<IdleClientView> _operatedClient;
  float _operateTimer = 0;  ///< seconds left
  bool _isOperating = false;
};

/// A place at which a tap on the object's collider buys a station.
class IdleStationSpot final : public Component {
 public:
  Ref<SceneObject> transformCached;
  /// Its key in saves, among the spots of all salons.
  std::string uniqueId;
  Asset<IdleStationConfig> stationConfig;
  /// None until it is built.
  Ref<IdleStationView> station;

  void Initialize(IIdleStationService& stationService) { _stationService = &stationService; }
  void BuildStation(IdleStationView& built) { station = built; }
  void Check(const Checker& check) const override;

  REFLECT(IdleStationSpot, transformCached, uniqueId, stationConfig)

 private:
  void OnTapped() override;

  IIdleStationService* _stationService = nullptr;
};

}  // namespace tresses
