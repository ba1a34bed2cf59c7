#include "measure.hpp"
#include "minigames/path/cutting/i_cutting_services.hpp"
#include "stage_host.hpp"

namespace tresses {
namespace {

/// One sweep of the scissors through the hair of the bob (0) or of the V (1), and the frame that first loads
/// the game.
void CuttingSweep(benchmark::State& state) {
  constexpr int kMostFramesToBegin = 1800;
  const TempFolder data;
  const std::unique_ptr<HeadlessHost> started = StartStage("cutting", state.range(0), data);
  HeadlessHost& host = *started;

  const auto& cutting = Scenes::Services().Resolve<IHairCuttingService>();
  for (int i = 0; i < kMostFramesToBegin && !cutting.PathView(); ++i)
    state.counters["first_ms"] = TimedStep(host);
  if (!cutting.PathView()) return state.SkipWithError("the game never began");
  host.Press({200, 300});
  host.MoveTo({400, 300});

  double slowest = 0;
  for ([[maybe_unused]] auto frame : state) slowest = std::max(slowest, TimedStep(host));
  state.counters["slowest_ms"] = slowest;
}
BENCHMARK(CuttingSweep)->DenseRange(0, 1)->Iterations(270)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tresses
