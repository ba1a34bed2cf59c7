/*
 * Serves a station's queue frame by frame and passes taps on a spot to the station service.
 * OnFrame waits until the client at the front has arrived, StartServing takes it out of the queue
 * and moves the others up, and Serve counts its time down and raises OnOperationEnded, at which
 * the service pays the income. Initialize must come first, since it sets the config and the
 * operator that serving uses.
 */
#include "idle/stations/idle_station_view.hpp"

#include "idle/stations/i_idle_station_service.hpp"
#include "idle/stations/idle_station_config.hpp"
#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"

namespace tresses {
namespace {

/// Keeps an interface object where the main camera shows a point of the scene.
class PinnedToWorld final : public Component {
 public:
  Ref<SceneObject> target;

  REFLECT(PinnedToWorld, target)

 private:
  void OnLateFrame() override {
    if (const Camera* camera = Camera::Main()) {
      Owner().SetPosition(Vec3(Vec2(camera->WorldToScreenPoint(target->Position())), 0));
    }
  }
};

REGISTER_TYPE(PinnedToWorld);

}  // namespace

REGISTER_TYPE(IdleStationOperatorView);
REGISTER_TYPE(IdleStationTimerView);
REGISTER_TYPE(IdleStationView);
REGISTER_TYPE(IdleStationSpot);

void IdleStationTimerView::UpdateTimer(float progress) {
  _timerObject->SetActive(progress > 0);
  // The last step can overshoot: with 2 seconds for a client and -0.1 left, Serve passes 1.05,
  // which fills the image to 1.
  _timerImage->fillAmount = Clamp01(progress);
}

void IdleStationView::Initialize(const IdleStationConfig& config) {
  _config = &config;
  _operator = Instantiate(config.operatorPrefab, operatorSpawnPoint.Get());
  _queuedClients.clear();
  timerView->UpdateTimer(0);
}

void IdleStationView::AddClientToQueue(IdleClientView& client) {
  _queuedClients.emplace_back(client);
  client.waitingInQueue = true;
}

void IdleStationView::OnFrame() {
  // A client further back who arrives first still waits for the one in front.
  if (!_isOperating && !_queuedClients.empty() && _queuedClients.front()->arrivedAtSpot) StartServing();
  if (_isOperating) Serve();
}

void IdleStationView::StartServing() {
  _operatedClient = _queuedClients.front();
  _isOperating = true;
  _operateTimer = _config->performActionTime;
  _operatedClient->StartOperateAtStation(*this);
  _operator->PlayOperateAnimation();
  // With A, B and C waiting, A must leave the list before the loop, so that B goes to place 0 and
  // C to place 1.
  _queuedClients.erase(_queuedClients.begin());
  for (size_t place = 0; place < _queuedClients.size(); ++place)
    _queuedClients[place]->SendToSpot(*queueSpots[place]);
  OnOperationStarted.Raise(*this);
}

void IdleStationView::Serve() {
  _operateTimer -= Time::Delta();
  timerView->UpdateTimer(1 - _operateTimer / _config->performActionTime);
  if (_operateTimer > 0) return;
  OnOperationEnded.Raise(*this);
  _operatedClient->FinishOperate(*this);
  _isOperating = false;
  _operatedClient = nullptr;
  _operator->StopOperateAnimation();
}

void IdleStationSpot::Check(const Checker& check) const {
  // Saved ids are joined by ';', so "a;b" would be read back as two ids and not match its spot; an
  // empty id is skipped on reading.
  check.That(!uniqueId.empty() && uniqueId.find(';') == std::string::npos, "uniqueId",
             "must be given, without ';'");
}

void IdleStationSpot::OnTapped() {
  // The spots of a salon that was placed later in the interlude have not been collected.
  if (_stationService) _stationService->PurchaseStationAtSpot(*this);
}

}  // namespace tresses
