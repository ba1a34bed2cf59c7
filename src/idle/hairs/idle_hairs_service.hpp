#pragma once

#include "idle/stations/idle_station_config.hpp"

namespace tresses {

/// The root of a client's hair look.
class IdleHairView final : public Component {
 public:
  REFLECT(IdleHairView)
};

struct IdleHairViewData {
  Asset<IdleStationConfig> stationDone;
  Template<IdleHairView> view;

  REFLECT(IdleHairViewData, stationDone, view)
};

/// The look with which a client arrives, and what each kind of station makes of it.
struct IdleHairConfig : Config {
  std::string id;
  Template<IdleHairView> startingHairView;
  std::vector<IdleHairViewData> finishedHairViews;

  /// Fails when it has no look for that kind.
  const Template<IdleHairView>& FinishedAt(const IdleStationConfig& station) const;
  void Check(const Checker& check) const override;

  REFLECT(IdleHairConfig, id, startingHairView, finishedHairViews)
};

struct IdleHairsConfig : Config {
  std::vector<Asset<IdleHairConfig>> hair;

  REFLECT(IdleHairsConfig, hair)
};

/// Dresses the clients' hair.
class IIdleHairsService : public Service {
 public:
  /// A look at random.
  virtual void AddStartingHairToClient(IdleClientView& client) = 0;
  /// Replaces her starting look by what that kind of station makes of it.
  virtual void AddFinalHairToClient(IdleClientView& client, const IdleStationConfig& station) = 0;
};

struct IdleHairsInstaller : Installer {
  Asset<IdleHairsConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(IdleHairsInstaller, config)
};

}  // namespace tresses
