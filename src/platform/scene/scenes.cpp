/*
 * Holds the loaded scenes and carries out the loads and unloads asked for. Load and Unload only
 * check the scene and queue a request; FinishRequests later runs it through LoadNow or UnloadNow.
 * Each scene pairs a holder object with a context, whose container serves the scene's objects and
 * may be shared with later scenes. The lasting scene made in the constructor stays first in
 * `_scenes`, so `front()` and `back()` have an entry to return.
 */
#include "platform/scene/scenes.hpp"

#include <algorithm>

#include "platform/scene/world.hpp"

namespace tresses {
namespace {

constexpr int kLasting = -1;
// Matches no scene, so FindScene returns null for it; -1 would find the lasting scene.
constexpr int kNoScene = -2;

}  // namespace

Scenes::Scenes(std::vector<SceneEntry> entries) : _entries(std::move(entries)), _active(kNoScene) {
  _scenes.push_back({kLasting, std::make_shared<Context>(), std::make_unique<SceneObject>("")});
  _scenes.back().holder->_holdsScene = true;
}

// Frees the scenes newest first by popping, an order that the vector's own destructor does not
// promise.
Scenes::~Scenes() {
  // Any object may use any scene's services while it ends, so all end before anything is freed.
  for (size_t i = _scenes.size(); i-- > 0;) World::Get().End(*_scenes[i].holder);
  while (!_scenes.empty()) _scenes.pop_back();
}

void Scenes::Load(std::string_view name) { Load(Get().IndexOf(name)); }
void Scenes::Load(int buildIndex) { Get().Ask({buildIndex, &Scenes::LoadNow}); }
void Scenes::Unload(std::string_view name) { Unload(Get().IndexOf(name)); }
void Scenes::Unload(int buildIndex) { Get().Ask({buildIndex, &Scenes::UnloadNow}); }

bool Scenes::Exists(std::string_view name) {
  const auto& entries = Get()._entries;
  return std::any_of(entries.begin(), entries.end(),
                     [&](const SceneEntry& entry) { return entry.name == name; });
}

bool Scenes::IsLoaded(std::string_view name) { return Get().FindScene(Get().IndexOf(name)) != nullptr; }

std::vector<int> Scenes::LoadedIndices() {
  std::vector<int> indices;
  for (const Scene& scene : Get()._scenes) {
    if (scene.buildIndex != kLasting) indices.push_back(scene.buildIndex);
  }
  return indices;
}

void Scenes::SetActive(std::string_view name) {
  if (!IsLoaded(name)) Fail("the scene \"{}\" is not loaded", name);
  Get()._active = Get().IndexOf(name);
}

void Scenes::KeepAcrossScenes(SceneObject& object) { object.SetParent(Get()._scenes.front().holder.get()); }

void Scenes::KeepWithServices(SceneObject& object) {
  // Scenes without installers share the context of the one before them, so the first with it made it.
  for (const Scene& scene : Get()._scenes) {
    if (scene.context == Get().NewestContext()) return object.SetParent(scene.holder.get());
  }
}

SceneObject* Scenes::Find(std::string_view path) {
  for (const Scene& scene : Get()._scenes) {
    if (SceneObject* found = scene.holder->Find(path)) return found;
  }
  return nullptr;
}

SceneObject& Scenes::RootHolder() {
  // What a service makes while it is being built lives as long as the service.
  for (const Scene& scene : _scenes) {
    if (&scene.context->container == Container::Building()) return *scene.holder;
  }
  if (const Scene* chosen = FindScene(_active)) return *chosen->holder;
  // Without a chosen scene, index 1 is the oldest loaded one; 0, the lasting scene, serves when no
  // other is loaded.
  return *_scenes[_scenes.size() > 1 ? 1 : 0].holder;
}

int Scenes::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].name == name) return static_cast<int>(i);
  }
  Fail("the project has no scene \"{}\"", name);
}

Scenes::Scene* Scenes::FindScene(int buildIndex) {
  for (Scene& scene : _scenes) {
    if (scene.buildIndex == buildIndex) return &scene;
  }
  return nullptr;
}

void Scenes::Ask(Request request) {
  // The cast turns -1 into a huge number, so one comparison rejects both negative and too large
  // indices.
  if (static_cast<size_t>(request.buildIndex) >= _entries.size()) {
    Fail("the project has no scene {}", request.buildIndex);
  }
  _requests.push_back(request);
}

bool Scenes::FinishRequests() {
  const bool any = !_requests.empty();
  while (!_requests.empty()) {
    // Copied and erased before it runs, because the load or unload may queue more and move the
    // vector's elements. A request that throws is thus gone, with the later ones still queued.
    const Request request = _requests.front();
    _requests.erase(_requests.begin());
    (this->*request.finish)(request.buildIndex);
  }
  return any;
}

void Scenes::LoadNow(int buildIndex) {
  const SceneEntry& entry = _entries[buildIndex];
  if (FindScene(buildIndex)) return Log::Warning("the scene \"{}\" is loaded already", entry.name);

  const SceneFile& file = *entry.file;
  // Must be read before the push below, after which the newest context would be this scene's own.
  std::shared_ptr<Context> context = NewestContext();
  if (!file.installers.empty()) context.reset(new Context{context, file.installers});
  // The scene is listed before its services are built, so that RootHolder can find it by the
  // container under construction.
  _scenes.push_back({buildIndex, context, file.objects->Build()});
  SceneObject& holder = *_scenes.back().holder;
  holder._holdsScene = true;

  for (const Asset<Installer>& installer : file.installers) installer->InstallBindings(context->container);
  context->container.Build();
  World::Get().Admit(holder, context->container);
  _onLoaded.Raise(entry.name);
}

void Scenes::UnloadNow(int buildIndex) {
  Scene* scene = FindScene(buildIndex);
  if (!scene) return Log::Warning("the scene \"{}\" is not loaded", _entries[buildIndex].name);
  World::Get().End(*scene->holder);
  scene->holder.reset();  // before its services go
  // The context outlives this entry if a later scene shares it or has it as its parent.
  _scenes.erase(_scenes.begin() + (scene - _scenes.data()));
  if (_active == buildIndex) _active = kNoScene;
}

}  // namespace tresses
