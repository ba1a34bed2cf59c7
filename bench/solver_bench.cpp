#include "app/folders.hpp"
#include "hair/physics/hair_solver.hpp"
#include "measure.hpp"
#include "platform/host/headless/headless_host.hpp"

namespace tresses {
namespace {

StrandView& MakeStrand(SceneObject& head, float yaw, int anchors) {
  SceneObject& root = CreateObject("Strand", &head);
  root.SetLocalEuler({0, yaw, 0});
  for (int i = 0; i < anchors; ++i)
    CreateObject("Anchor", &root).SetLocalPosition({0, -0.05f * static_cast<float>(i), 0.16f});
  StrandView& strand = root.Add<StrandView>();
  strand.pathController = root.Add<BezierPathController>();
  return strand;
}

/// The solver's share of a frame: 256 strands of 8 particles at the default 10 passes, on a turning head that
/// is as deep in the scene as a customer's.
void SolveStrands(benchmark::State& state) {
  HeadlessHost host({ContentFolders()});
  host.Step();  // gives the clock a frame time
  SceneObject* head = &CreateObject("Customer");
  for (const char* name : {"Hips", "Spine", "Chest", "Neck", "Head", "HairSpawnPoint", "Hair"})
    head = &CreateObject(name, head);
  StrandList strands;
  for (int i = 0; i < 256; ++i) strands.emplace_back(MakeStrand(*head, 1.4f * static_cast<float>(i), 8));
  HairSolver& solver = head->Add<HairSolver>();
  solver._config = Asset<HairSolverConfig>::Create();
  solver.AddStrands(strands);

  Measure(state, [&] {
    head->Rotate({0, 1, 0});
    solver.Solve();
  });
  state.counters["strands"] = static_cast<double>(solver.Strands().size());
}
BENCHMARK(SolveStrands)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tresses
