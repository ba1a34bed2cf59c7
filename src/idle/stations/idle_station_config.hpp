#pragma once

#include "idle/stations/idle_station_view.hpp"
#include "platform/inject/installer.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

/// One kind of work station.
struct IdleStationConfig : Config {
  int cost = 0;    ///< gold to build it
  int income = 0;  ///< gold for each client served
  Template<IdleStationView> stationPrefab;
  Template<IdleStationOperatorView> operatorPrefab;
  float performActionTime = 0;  ///< seconds for one client

  void Check(const Checker& check) const override;

  REFLECT(IdleStationConfig, cost, income, stationPrefab, operatorPrefab, performActionTime)
};

struct IdleStationsConfig : Config {
  std::vector<Asset<IdleStationConfig>> stations;

  REFLECT(IdleStationsConfig, stations)
};

struct IdleStationsInstaller : Installer {
  Asset<IdleStationsConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(IdleStationsInstaller, config)
};

}  // namespace tresses
