#include "app/folders.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "measure.hpp"
#include "minigames/path/ktip/i_ktip_services.hpp"
#include "minigames/path/ktip/window/ktip_color_button.hpp"
#include "platform/scene/scenes.hpp"

namespace tresses {
namespace {

/// A whole game on the style with the most vertices. Reports the slowest frame of each part of it.
void KTipGame(benchmark::State& state) {
  const std::filesystem::path content = ContentFolders().front();
  HeadlessHost host({{content.parent_path() / "tests/fixtures/ktip", content}});
  host.engine.Launch();
  host.RunUntil([] { return Scenes::IsLoaded("Studio"); }, 10);
  host.Run(1);
  Container& services = Scenes::Services();
  const auto& game = services.Resolve<IKTipExtensionService>();
  const auto& states = services.Resolve<IGameplayStatesService>();
  host.RunUntil([&] { return states.CurrentState() == EGameplayState::KTipExtension; }, 30);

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
  for (auto once : state) {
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
BENCHMARK(KTipGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tresses
