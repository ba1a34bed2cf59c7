#include "app/folders.hpp"
#include "measure.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"
#include "platform/scene/scenes.hpp"

namespace tresses {
namespace {

/// One sweep of the scissors through all the hair of the bob, and the frame that first loads the game.
void CuttingSweep(benchmark::State& state) {
  constexpr int kMostFramesToBegin = 1800;
  const std::filesystem::path content = ContentFolders().front();
  HeadlessHost host({{content.parent_path() / "tests/fixtures/cutting", content}});
  host.engine.Launch();
  host.RunUntil([] { return Scenes::IsLoaded("Studio"); }, 10);

  const auto& game = Scenes::Services().Resolve<IHairCuttingService>();
  for (int i = 0; i < kMostFramesToBegin && !game.PathView(); ++i)
    state.counters["first_ms"] = TimedStep(host);
  if (!game.PathView()) return state.SkipWithError("the game never began");
  host.Press({200, 300});
  host.MoveTo({400, 300});

  double slowest = 0;
  for (auto frame : state) slowest = std::max(slowest, TimedStep(host));
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(CuttingSweep)->Iterations(270)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tresses
