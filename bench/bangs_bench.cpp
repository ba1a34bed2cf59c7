#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "hair/bezier/bezier_mesh_attacher.hpp"
#include "hair/model/i_hair_service.hpp"
#include "measure.hpp"
#include "minigames/styling/wig_master/i_wig_master_service.hpp"
#include "stage_host.hpp"

namespace tresses {
namespace {

/// A frame of the game while the blunt bangs are pulled quickly: each of their tubes grows by more than its
/// threshold, and so is built anew, as at every drag event of a fast pull.
void PullingBangs(benchmark::State& state) {
  const TempFolder data;
  const std::unique_ptr<HeadlessHost> started = StartStage("bangs", 0, data);
  HeadlessHost& host = *started;
  Container& services = Scenes::Services();
  const auto& states = services.Resolve<IGameplayStatesService>();
  host.RunUntil([&] { return states.CurrentState() == EGameplayState::WigMaster; }, 30);
  host.Run(1);
  services.Resolve<IWigMasterService>().SelectBangStyle("Bangs_Middle_Blunt");
  host.Run(1);
  const auto tubes = services.Resolve<IHairService>().Hair()->Owner().GetAllInChildren<BezierMeshAttacher>();
  // Once drawn in full, a tube has room for any shorter length.
  for (const Ref<BezierMeshAttacher>& tube : tubes) tube->UpdatePercentageDrawn(1);
  host.Step();

  float share = 0.64f;
  Measure(state, [&] {
    share = share < 1 ? share + 0.01f : 0.64f;
    for (const Ref<BezierMeshAttacher>& tube : tubes) tube->UpdatePercentageDrawn(share);
    host.Step();
  });
  state.counters["tubes"] = static_cast<double>(tubes.size());
}
BENCHMARK(PullingBangs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tresses
