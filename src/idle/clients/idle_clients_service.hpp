#pragma once

#include "idle/clients/idle_client_view.hpp"
#include "platform/inject/installer.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

class IIdleHairsService;
class IIdleSalonSpawnService;
class IIdleService;
class IIdleStationService;
class IPlayerLoop;

struct IdleClientConfig : Config {
  std::string id;
  Template<IdleClientView> prefab;

  REFLECT(IdleClientConfig, id, prefab)
};

struct IdleClientsConfig : Config {
  std::vector<Asset<IdleClientConfig>> clients;
  /// The most that are there at once.
  int clientsToSpawn = 10;
  /// Seconds between two arrivals.
  float clientSpawnRatioMin = 3, clientSpawnRatioMax = 8;
  /// Seconds between a client's decisions where to go.
  float clientNavigateTimeMin = 5, clientNavigateTimeMax = 10;

  REFLECT(IdleClientsConfig, clients, clientsToSpawn, clientSpawnRatioMin, clientSpawnRatioMax,
          clientNavigateTimeMin, clientNavigateTimeMax)
};

class IIdleClientsService : public Service {};

/// Lets clients in, sends them round the salon and sees them out.
class IdleClientsService final : public IIdleClientsService {
 public:
  void Construct(IdleClientsConfig& config, IPlayerLoop& playerLoop, IIdleService& idleService,
                 IIdleSalonSpawnService& spawnService, IIdleStationService& stationService,
                 IIdleHairsService& hairsService);

  /// The game leaves this off, so its salons have no clients. The end of an interlude switches it off again.
  void SetCanSpawnClients(bool canSpawn) { _canSpawnClients = canSpawn; }

 private:
  struct Client {
    Ref<IdleClientView> view;
    float navigationTimer = 0;  ///< seconds until her next decision
  };

  void CollectSpots();
  void HandleSpawning();
  void HandleWandering();
  void SendSomewhere(IdleClientView& client);
  void SendHome(IdleClientView& client, const IdleStationView& station);
  void DespawnIfDone(IdleClientView& client);
  void RemoveClients();

  const IdleClientsConfig* _config = nullptr;
  IIdleStationService* _stationService = nullptr;
  IIdleHairsService* _hairsService = nullptr;
  Ref<IdleClientNavigationSpotSalonEntrance> _spotEntrance;
  std::vector<Ref<IdleClientNavigationSpotRandom>> _randomNavigationSpots;
  std::vector<Client> _spawnedClients;
  bool _canSpawnClients = false;
  float _spawnClientsTimer = 0;
};

struct IdleClientsInstaller : Installer {
  Asset<IdleClientsConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(IdleClientsInstaller, config)
};

}  // namespace tresses
