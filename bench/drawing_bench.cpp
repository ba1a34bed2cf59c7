#include <GLES3/gl3.h>

#include "app/folders.hpp"
#include "measure.hpp"
#include "platform/host/headless/headless_host.hpp"
#include "platform/host/sdl/sdl_window.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/gl/gl_backend.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/model/model.hpp"
#include "platform/scene/template.hpp"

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

}  // namespace
}  // namespace tresses
