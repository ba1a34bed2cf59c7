/*
 * Gives each client a random hair on arrival and swaps it for the finished look once a station is
 * done with her. The list of heads remembers which hair she was given, so that both looks come
 * from the same config. A client without a starting look has no entry, and the final call passes
 * over her.
 */
#include "idle/hairs/idle_hairs_service.hpp"

#include "platform/core/random.hpp"

namespace tresses {
namespace {

class IdleHairsService final : public IIdleHairsService {
 public:
  void Construct(IdleHairsConfig& config) { _config = &config; }

  void AddStartingHairToClient(IdleClientView& client) override {
    // Nobody reports a client's removal, so the entries of destroyed ones are swept out whenever a
    // new client is dressed.
    std::erase_if(_heads, [](const Head& head) { return !head.client; });
    const IdleHairConfig& hair = *Random::Pick(_config->hair);
    _heads.push_back({client, &hair, PutOn(hair.startingHairView, client)});
  }

  void AddFinalHairToClient(IdleClientView& client, const IdleStationConfig& station) override {
    for (Head& head : _heads) {
      if (head.client.Get() != &client) continue;
      // Looked up before the old look is destroyed, since the lookup fails if the hair has none
      // for this station.
      const Template<IdleHairView>& finished = head.hair->FinishedAt(station);
      Destroy(head.look->Owner());
      head.look = PutOn(finished, client);
    }
  }

 private:
  struct Head {
    Ref<IdleClientView> client;
    const IdleHairConfig* hair;
    Ref<IdleHairView> look;
  };

  static IdleHairView& PutOn(const Template<IdleHairView>& look, const IdleClientView& client) {
    return Instantiate(look, client.hairSpawnPoint->transformCached.Get());
  }

  const IdleHairsConfig* _config = nullptr;
  std::vector<Head> _heads;
};

}  // namespace

REGISTER_TYPE(IdleHairView);
REGISTER_TYPE(IdleHairConfig);
REGISTER_TYPE(IdleHairsConfig);

const Template<IdleHairView>& IdleHairConfig::FinishedAt(const IdleStationConfig& station) const {
  for (const IdleHairViewData& finished : finishedHairViews) {
    // Matches the very config object, not one with equal contents.
    if (finished.stationDone.Get() == &station) return finished.view;
  }
  Fail("the hair \"{}\" has no look for that station", id);
}

void IdleHairConfig::Check(const Checker& check) const {
  // FinishedAt returns the first match, so a second look for the same station would never show.
  check.Unique(finishedHairViews, "finishedHairViews",
               [](const auto& finished) { return finished.stationDone.Path(); });
}

void IdleHairsInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IIdleHairsService, IdleHairsService>(ECreation::NonLazy);
}

}  // namespace tresses
