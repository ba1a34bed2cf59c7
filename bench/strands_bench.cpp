#include "app/folders.hpp"
#include "hair/strands/strand_view.hpp"
#include "measure.hpp"
#include "platform/host/headless/headless_host.hpp"
#include "platform/scene/template.hpp"

namespace tresses {
namespace {

/// A whole frame with 100 long, wavy strands, as deep in the scene as a head is. The head turns and each
/// tip swings, so every ribbon is rewritten, and measured for culling.
void MovingRibbons(benchmark::State& state) {
  HeadlessHost host({ContentFolders()});
  SceneObject* head = nullptr;
  for (const char* name : {"Customer", "Hips", "Spine", "Chest", "Neck", "Head", "HairSpawnPoint", "Hair"})
    head = &CreateObject(name, head);
  const auto source = LoadTemplate<StrandView>("templates/strands/rose_middle.json");
  std::vector<Ref<StrandView>> strands;
  strands.reserve(100);
  for (int i = 0; i < 100; ++i) strands.emplace_back(Instantiate(source, head));

  Measure(state, [&] {
    head->Rotate({0, 1, 0});
    for (const Ref<StrandView>& strand : strands) strand->tipTransform->Rotate({0, 0, 1});
    host.Step();
    for (const Ref<StrandView>& strand : strands)
      benchmark::DoNotOptimize(strand->meshRenderer->mesh->LocalBounds());
  });
  state.counters["vertices"] =
      100.0 * static_cast<double>(strands[0]->meshRenderer->mesh->Data().positions.size());
}
BENCHMARK(MovingRibbons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tresses
