#include "platform/engine.hpp"

#include <optional>

#include "platform/animation/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/content/content.hpp"
#include "platform/core/memory.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/host/application.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/taps.hpp"
#include "platform/project.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/model/model.hpp"
#include "platform/render/particles/particle_system.hpp"
#include "platform/render/properties.hpp"
#include "platform/render/residency.hpp"
#include "platform/scene/blueprint.hpp"
#include "platform/scene/layers.hpp"
#include "platform/scene/routines.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/scene/world.hpp"
#include "platform/store/store.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/ui.hpp"

namespace tresses {
namespace {

#ifdef __EMSCRIPTEN__
// The browser's game has no threads, and its storage takes a write at once.
constexpr bool kWritesInBackground = false;
#else
constexpr bool kWritesInBackground = true;
#endif

/// Templates and models load on first use, which takes milliseconds. A scene's load also takes every one
/// that content loaded so far refers to, and opens the templates, so that play never waits for one. The first
/// scene is left out, so that the first picture comes at once, and the other scenes of the launch, which load
/// in its frame, leave the templates closed: the next load, in a later frame, opens them.
class ScenePreloader final : public Object {
 public:
  explicit ScenePreloader(const std::string& firstScene) {
    Scenes::OnLoaded().Add(this, [this, firstScene](const std::string& scene) {
      if (scene == firstScene) return;
      if (!_launchFrame) _launchFrame = Time::Frame();
      Content::Get().LoadReferenced({typeid(Blueprint), typeid(Model), typeid(Mesh)},
                                    Time::Frame() != *_launchFrame);
    });
  }

 private:
  std::optional<int64_t> _launchFrame;  ///< of the first load that takes what content refers to
};

}  // namespace

/// Each may use those above it, from its start to its end. The scenes come last, so they end first.
struct Engine::Systems {
  const EngineOptions options;
  IDevice& device;
  Systems(EngineOptions given, IDevice& machine) : options(std::move(given)), device(machine) {}

  Application application{device};
  Time time;
  Random random{options.seed};
  Input input;
  Content content{options.contentFolders};
  Asset<ProjectConfig> project = LoadAsset<ProjectConfig>(ProjectConfig::kPath);
  Layers layers{project->layers, project->tags};
  Store store{options.dataFolder.empty() ? nullptr : OpenSaveFolder(options.dataFolder), kWritesInBackground};
  OfflineSdk sdk{*project->sdk};
  Physics physics{project->gravity};
  Tweens tweens;
  ShaderGlobals shaderGlobals;
  Routines routines;
  Ui ui;
  World world;
  Scenes scenes{project->scenes};
  ScenePreloader preloader{project->scenes.empty() ? "" : project->scenes.front().name};
};

Engine::Engine(const EngineOptions& options, IDevice& device)
    : _systems(std::make_unique<Systems>(options, device)) {
  ReturnLargeBlocksWhenFreed();
}

Engine::~Engine() = default;

void Engine::Launch() { Scenes::Load(0); }

void Engine::Step(float realSeconds) {
  Systems& systems = *_systems;
  systems.time.BeginFrame(realSeconds);
  systems.input.BeginFrame();
  systems.sdk.Step();
  const bool loadedScenes = systems.scenes.FinishRequests();
  systems.world.RunFirstFrames();

  while (systems.time.NextFixedStep()) {
    systems.world.RunFixedSteps();
    systems.physics.StepTriggers();
  }

  systems.ui.RoutePointer();
  Guarded("a tap", Taps::Deliver);

  systems.world.RunFrameSteps();

  systems.routines.Step();
  systems.tweens.Step();
  Animator::StepAll();
  ParticleSystem::StepAll();

  systems.world.RunLateSteps();

  systems.world.DestroyDoomed();
  // Only now, so that a list whose items were replaced is never drawn with gaps for the old ones.
  Ui::Layout();
  AudioSource::SubmitAll();
  systems.store.Commit();
  // Once what went with the scenes is gone: the pictures and meshes that nothing uses now can be let go.
  if (loadedScenes || Residency::IsSurveyAsked()) Residency::Survey();
}

void Engine::FinishFrame() { _systems->store.AwaitWritten(); }

}  // namespace tresses
