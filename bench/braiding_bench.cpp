#include "app/folders.hpp"
#include "measure.hpp"
#include "minigames/styling/braiding/afro/paintable.hpp"
#include "platform/host/headless/headless_host.hpp"
#include "platform/scene/template.hpp"

namespace tresses {
namespace {

/// A whole frame in which the brush touches every triangle of one of the afro's largest parts, which is then
/// measured for culling.
void PaintingAnAfro(benchmark::State& state) {
  HeadlessHost host({ContentFolders()});
  SceneObject& curls = CreateObject("Curls");
  curls.Add<MeshRenderer>().mesh = LoadAsset<Mesh>("models/braids/cornrows.glb#Curls0");
  auto& paintable = curls.Add<Afro_PaintableObject>();
  paintable.Reset();
  paintable.vertexOffset = 0.8f;
  paintable.disolveAmount = paintable.pushAmount = 0.01f;
  paintable.autoCompleteTreshold = 1;
  paintable.brush = curls.Add<Afro_Brush>();
  paintable.brush->radius = 1;

  Measure(state, [&] {
    host.Step();
    benchmark::DoNotOptimize(paintable.meshRenderer->mesh->LocalBounds());
  });
  state.counters["triangles"] = static_cast<double>(paintable.meshRenderer->mesh->Data().indices.size()) / 3;
}
BENCHMARK(PaintingAnAfro)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tresses
