#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "measure.hpp"
#include "minigames/path/ktip/i_ktip_services.hpp"
#include "minigames/path/ktip/window/ktip_color_button.hpp"
#include "stage_host.hpp"

namespace tresses {
namespace {

/// A whole game on each K-tip stage: the free choice, the tutorial, the one-to-one rainbow and the one after
/// an extension. Reports the slowest frame of each part of it.
void KTipGame(benchmark::State& state) {
  const TempFolder data;
  const std::unique_ptr<HeadlessHost> started = StartStage("ktip", state.range(0), data);
  HeadlessHost& host = *started;
  Container& services = Scenes::Services();
  const auto& game = services.Resolve<IKTipExtensionService>();
  auto& states = services.Resolve<IGameplayStatesService>();
  // The mermaid's extensions come first; their frames are not this game's.
  host.RunUntil(
      [&] {
        if (states.CurrentState() == EGameplayState::HairExtensionPath) states.WinCurrentState();
        return states.CurrentState() == EGameplayState::KTipExtension;
      },
      60);
  if (states.CurrentState() != EGameplayState::KTipExtension)
    return state.SkipWithError("the game never began");

  const auto slowestUntil = [&](auto done) {
    constexpr int kMostFrames = 1800;
    double slowest = 0;
    for (int frame = 0; frame < kMostFrames && !done(); ++frame) {
      services.Resolve<IKtipSpawnService>().OnHairSpawnEnter();
      slowest = std::max(slowest, TimedStep(host));
    }
    if (!done()) state.SkipWithError("the game got stuck");
    return slowest;
  };
  for ([[maybe_unused]] auto once : state) {
    state.counters["laying_out_ms"] = slowestUntil([&] { return static_cast<bool>(game.KTipPointList()); });
    if (state.error_occurred()) break;
    KTipHairColorButton::OnButtonPressed.Raise(
        *Scenes::Find("Canvas/KTip")->GetInChildren<KTipHairColorButton>());
    state.counters["first_strand_ms"] = slowestUntil([&] { return game.CurrentPointIndex() > 0; });
    const int last = game.KTipPointList()->PointCount() - 1;
    state.counters["attaching_ms"] = slowestUntil([&] { return game.CurrentPointIndex() == last; });
    state.counters["painting_ms"] =
        slowestUntil([&] { return states.CurrentState() == EGameplayState::None; });
  }
}
BENCHMARK(KTipGame)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tresses
