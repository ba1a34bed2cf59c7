/*
 * Rebuilds the bought stations once the salons have been placed, sells new ones and passes on what
 * they earn. CollectSpots finds the spots, hands each a pointer to the service and runs Build for
 * the stored ids; a tap on a spot comes back through PurchaseStationAtSpot, which runs Build and
 * then Save. Both paths go through Build, so the income listener is attached there. The store
 * holds nothing but spot ids, and cost, income and prefabs come from each spot's config.
 */
#include "flow/gold/gold_service.hpp"
#include "idle/salons/i_idle_salon_spawn_service.hpp"
#include "idle/saves/idle_prefs_strings.hpp"
#include "idle/stations/i_idle_station_service.hpp"
#include "idle/stations/idle_station_config.hpp"
#include "platform/core/text.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/store/store.hpp"

namespace tresses {
namespace {

// IdleStationSpot::Check refuses ids with this character by a literal of its own, so the two must
// change together.
constexpr char kSeparator = ';';

/// In their stored order, each once.
std::vector<std::string> StoredSpotIds() {
  const std::string text = Store::GetString(IdleStationsPrefsStrings::SpotsBuiltIds);
  std::vector<std::string> ids;
  for (const std::string_view id : Split(text, kSeparator)) {
    // The text "a;;b;a" gives a and b. Repeats must go, since CollectSpots runs Build for each id
    // and would put a second station on the spot.
    if (!id.empty() && std::count(ids.begin(), ids.end(), id) == 0) ids.emplace_back(id);
  }
  return ids;
}

class IdleStationService final : public IIdleStationService {
 public:
  void Construct(IGoldService& goldService, IIdleSalonSpawnService& spawnService) {
    _goldService = &goldService;
    spawnService.OnAllSalonSpawned.Add(this, &IdleStationService::CollectSpots);
  }

  IdleStationView* GetAvailableStation() const override {
    for (const Ref<IdleStationView>& station : _stations) {
      if (station && station->HasPlaceInQueue()) return station.Get();
    }
    return nullptr;
  }

  void PurchaseStationAtSpot(IdleStationSpot& spot) override {
    if (spot.station || !_goldService->HasGold(spot.stationConfig->cost)) return;
    _goldService->SpendGold(spot.stationConfig->cost);
    // Build comes before Save, which writes the spots whose station is set.
    Build(spot);
    Save();
  }

 private:
  void CollectSpots() {
    _stations.clear();
    _spots = Scenes::FindAll<IdleStationSpot>();
    for (const Ref<IdleStationSpot>& spot : _spots) spot->Initialize(*this);
    for (const std::string& id : StoredSpotIds()) {
      for (const Ref<IdleStationSpot>& spot : _spots) {
        if (spot->uniqueId == id) Build(*spot);
      }
    }
  }

  void Build(IdleStationSpot& spot) {
    IdleStationView& station = Instantiate(spot.stationConfig->stationPrefab, spot.transformCached.Get());
    station.Initialize(*spot.stationConfig);
    _stations.emplace_back(station);
    spot.BuildStation(station);
    station.OnOperationEnded.Add(
        this, [this](const IdleStationView& paid) { _goldService->AddGold(paid.Config().income); });
  }

  /// The stations of salons that are not placed just now stay, ahead of those that are.
  void Save() const {
    std::vector<std::string> ids = StoredSpotIds();
    for (const Ref<IdleStationSpot>& spot : _spots) {
      if (!spot || !spot->station) continue;
      // Moves the id to the end instead of adding it twice: with "a;b;c" stored and b and d built
      // here, "a;c;b;d" is written.
      std::erase(ids, spot->uniqueId);
      ids.push_back(spot->uniqueId);
    }
    std::string text;
    for (const std::string& id : ids) text += text.empty() ? id : kSeparator + id;
    if (!text.empty()) Store::SetString(IdleStationsPrefsStrings::SpotsBuiltIds, text);
  }

  IGoldService* _goldService = nullptr;
  /// Those of a salon that has left the neighbourhood read as none.
  std::vector<Ref<IdleStationSpot>> _spots;
  // Restored stations first, in stored order, then purchases; GetAvailableStation prefers the
  // earlier ones.
  std::vector<Ref<IdleStationView>> _stations;
};

}  // namespace

REGISTER_TYPE(IdleStationConfig);
REGISTER_TYPE(IdleStationsConfig);

void IdleStationConfig::Check(const Checker& check) const {
  // IdleStationView::Serve divides by this time.
  check.That(performActionTime > 0, "performActionTime", "must be above 0");
}

void IdleStationsInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IIdleStationService, IdleStationService>(ECreation::NonLazy);
}

}  // namespace tresses
