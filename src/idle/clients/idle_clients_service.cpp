/*
 * Runs a client's visit from the entrance to a station and back. Once the salons have spawned, the
 * spots are collected; the update tick then lets clients in, and the fixed tick decides where the
 * free ones go. A served client's OnDone gives her the finished hair and sends her to the
 * entrance, where OnArrived removes her. The end of the interlude destroys whoever is left and
 * switches spawning off.
 */
#include "idle/clients/idle_clients_service.hpp"

#include "core/frame_tick/player_loop.hpp"
#include "idle/hairs/idle_hairs_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/salons/i_idle_salon_spawn_service.hpp"
#include "idle/stations/i_idle_station_service.hpp"
#include "idle/stations/idle_station_view.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scenes.hpp"

namespace tresses {

REGISTER_TYPE(IdleClientConfig);
REGISTER_TYPE(IdleClientsConfig);

void IdleClientsInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IIdleClientsService, IdleClientsService>(ECreation::NonLazy);
}

void IdleClientsService::Construct(IdleClientsConfig& config, IPlayerLoop& playerLoop,
                                   IIdleService& idleService, IIdleSalonSpawnService& spawnService,
                                   IIdleStationService& stationService, IIdleHairsService& hairsService) {
  _config = &config;
  _stationService = &stationService;
  _hairsService = &hairsService;
  spawnService.OnAllSalonSpawned.Add(this, &IdleClientsService::CollectSpots);
  playerLoop.OnUpdateTick.Add(this, &IdleClientsService::HandleSpawning);
  playerLoop.OnFixedTick.Add(this, &IdleClientsService::HandleWandering);
  idleService.OnIdleEnded.Add(this, &IdleClientsService::RemoveClients);
}

void IdleClientsService::CollectSpots() {
  const auto entrances = Scenes::FindAll<IdleClientNavigationSpotSalonEntrance>();
  // Only the first entrance found is used; without one, HandleSpawning lets nobody in.
  _spotEntrance = entrances.empty() ? nullptr : entrances.front();
  _randomNavigationSpots = Scenes::FindAll<IdleClientNavigationSpotRandom>();
  // An object may carry both kinds of spot; the entrance is taken out so that wanderers do not
  // gather at the door.
  std::erase_if(_randomNavigationSpots, [this](const auto& spot) {
    return _spotEntrance && &spot->Owner() == &_spotEntrance->Owner();
  });
  // Lets the first client in on the first tick that allows spawning, without a wait.
  _spawnClientsTimer = 0;
}

void IdleClientsService::HandleSpawning() {
  // Returns before the timer runs down, so the wait stands still while the salon is full.
  if (!_canSpawnClients || !_spotEntrance || std::ssize(_spawnedClients) >= _config->clientsToSpawn) return;
  _spawnClientsTimer -= Time::Delta();
  if (_spawnClientsTimer > 0) return;
  // Added rather than assigned, so that the overshoot counts: a timer at -0.02 with a drawn wait
  // of 5 seconds continues from 4.98.
  _spawnClientsTimer += Random::Range(_config->clientSpawnRatioMin, _config->clientSpawnRatioMax);

  const SceneObject& entrance = *_spotEntrance->transformCached;
  IdleClientView& client =
      Instantiate(Random::Pick(_config->clients)->prefab, Pose{entrance.Position(), entrance.Rotation()});
  _spawnedClients.push_back({client});
  // Records her hair, which SendHome later needs to find the matching finished look.
  _hairsService->AddStartingHairToClient(client);
  client.OnDone.Add(this, &IdleClientsService::SendHome);
  client.OnArrived.Add(this, &IdleClientsService::DespawnIfDone);
}

void IdleClientsService::HandleWandering() {
  for (Client& client : _spawnedClients) {
    IdleClientView& view = *client.view;
    // Clients who queue, are being served or are on their way out must not be sent elsewhere.
    if (view.waitingInQueue || view.isOperated || view.isDone) continue;
    // Starts at 0, so a new client makes her first decision at the next fixed tick.
    client.navigationTimer -= Time::Delta();
    if (client.navigationTimer > 0) continue;
    client.navigationTimer = Random::Range(_config->clientNavigateTimeMin, _config->clientNavigateTimeMax);
    SendSomewhere(view);
  }
}

// A station with room comes before wandering. With neither a station nor a random spot she stays
// where she is and decides again when her timer next runs out.
void IdleClientsService::SendSomewhere(IdleClientView& client) {
  if (IdleStationView* station = _stationService->GetAvailableStation()) {
    client.SendToSpot(station->GetNextEmptyQueueSpot());
    station->AddClientToQueue(client);
  } else if (!_randomNavigationSpots.empty()) {
    client.SendToSpot(*Random::Pick(_randomNavigationSpots));
  }
}

void IdleClientsService::SendHome(IdleClientView& client, const IdleStationView& station) {
  _hairsService->AddFinalHairToClient(client, station.Config());
  client.SendToSpot(*_spotEntrance);
}

// OnArrived is raised at queue and wandering spots too, so the flag picks out those who have been
// served; their last target is the entrance.
void IdleClientsService::DespawnIfDone(IdleClientView& client) {
  if (!client.isDone) return;
  client.OnDone.RemoveAll(this);
  client.OnArrived.RemoveAll(this);
  // Her entry goes before her object is destroyed, so the ticks do not meet a client who is gone.
  std::erase_if(_spawnedClients, [&](const Client& entry) { return entry.view.Get() == &client; });
  Destroy(client.Owner());
}

void IdleClientsService::RemoveClients() {
  for (const Client& client : _spawnedClients) Destroy(client.view->Owner());
  _spawnedClients.clear();
  _canSpawnClients = false;
}

}  // namespace tresses
