#include <GLES3/gl3.h>

#include "app/folders.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "measure.hpp"
#include "platform/host/headless/headless_host.hpp"
#include "platform/host/sdl/sdl_window.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/gl/gl_backend.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model/model.hpp"
#include "platform/scene/template.hpp"
#include "stage_host.hpp"

namespace tresses {
namespace {

/// Draws towards the mirror from where the styling cameras stand.
void MeasureDrawing(benchmark::State& state) {
  SceneObject& eye = CreateObject("Eye").Add<Camera>().Owner();
  eye.SetPosition({0, 1.25f, 2.56f});
  eye.SetEuler({0, 180, 0});

  GlBackend backend;
  backend.multisampled = state.range(0) != 0;
  Measure(state, [&] {
    backend.DrawFrame();
    glFinish();
  });
  state.counters["triangles"] = static_cast<double>(backend.Stats().triangles);
}

/// The salon's meshes in the lit shader fill a screen of 540 by 960; the argument switches multisampling.
void LitScreen(benchmark::State& state) {
  const SdlWindow window({.offscreen = true});
  const HeadlessHost host({ContentFolders()});
  const auto material = Asset<Material>::Create();
  material->shader = LoadAsset<Shader>("shaders/lit.glsl");
  for (const std::string& name : LoadAsset<Model>("models/studio.glb")->MeshNames()) {
    MeshRenderer& renderer = CreateObject(name).Add<MeshRenderer>();
    renderer.mesh = LoadAsset<Mesh>("models/studio.glb#" + name);
    renderer.SetSharedMaterial(material);
  }
  MeasureDrawing(state);
}
BENCHMARK(LitScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The same view with the salon's own materials, and its chair.
void EmptySalon(benchmark::State& state) {
  const SdlWindow window({.offscreen = true});
  const HeadlessHost host({ContentFolders()});
  for (const char* path : {"models/studio.glb", "models/chair.glb"}) Instantiate(LoadTemplate(path));
  MeasureDrawing(state);
}
BENCHMARK(EmptySalon)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The colouring game's view of a customer's hair, on a screen of 540 x 960 or of 1080 x 2400 (the first
/// argument), with every pixel drawn or with the scene's pixels capped (the second).
void HairOnAPhone(benchmark::State& state) {
  const glm::ivec2 screen = state.range(0) ? glm::ivec2(1080, 2400) : glm::ivec2(540, 960);
  const SdlWindow window({.size = screen, .offscreen = true});
  const TempFolder data;
  const std::unique_ptr<HeadlessHost> host = StartStage("coloring", 0, data, screen);
  const auto& states = Scenes::Services().Resolve<IGameplayStatesService>();
  if (!host->RunUntil([&] { return states.CurrentState() == EGameplayState::HairColoring; }, 60))
    return state.SkipWithError("the game never began");
  host->Run(2);  // the camera comes close

  GlBackend backend;
  if (!state.range(1)) backend.Resolution() = SceneResolution(std::numeric_limits<int>::max());
  Measure(state, [&] {
    backend.DrawFrame();
    glFinish();
  });
  state.counters["scene_pixels"] = static_cast<double>(backend.Stats().scenePixels);
}
BENCHMARK(HairOnAPhone)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace tresses
