#include <ctime>

#include <benchmark/benchmark.h>

#include "app/folders.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"
#include "platform/host/headless/headless_host.hpp"
#include "platform/scene/scenes.hpp"

namespace tresses {
namespace {

/// One sweep of the scissors through all the hair of the bob. The slowest frame is in processor time, so that
/// a busy machine does not count.
void CuttingSweep(benchmark::State& state) {
  EngineOptions options{ContentFolders()};
  options.contentFolders.insert(options.contentFolders.begin(),
                                options.contentFolders.back().parent_path() / "tests/fixtures/cutting");
  HeadlessHost host(options);
  host.engine.Launch();
  host.RunUntil([] { return Scenes::IsLoaded("Studio"); }, 10);
  const auto& game = Scenes::Services().Resolve<IHairCuttingService>();
  if (!host.RunUntil([&] { return static_cast<bool>(game.PathView()); }, 30)) {
    return state.SkipWithError("the game never began");
  }
  host.Press({200, 300});
  host.MoveTo({400, 300});

  std::clock_t slowest = 0;
  for (auto frame : state) {
    const std::clock_t start = std::clock();
    host.Step();
    slowest = std::max(slowest, std::clock() - start);
  }
  state.counters["slowest_ms"] = 1000.0 * static_cast<double>(slowest) / CLOCKS_PER_SEC;
}
BENCHMARK(CuttingSweep)->Iterations(270)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tresses
