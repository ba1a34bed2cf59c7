/*
 * Runs one content file inside a headless engine, and builds a new engine for each change of mode.
 * Start does this for both the constructor and Restart: it drops the old engine, stages the
 * sources as edited so far, and then loads a config, plays a scene or builds the objects itself.
 * Roots reads what that left behind, _root while editing and _playing otherwise. Restart and Save
 * both go through CheckChanges first, so content that cannot be read reaches neither a new engine
 * nor the disk.
 */
#include "edit/document/document.hpp"

#include "platform/editing/editable.hpp"
#include "platform/physics/collider.hpp"
#include "platform/project.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/scene/template.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/element.hpp"
#include "platform/ui/layout/layout_group.hpp"

namespace tresses {
namespace {

constexpr float kLongestLaunch = 10;  ///< seconds

template <class... Kinds>
bool IsAnyOf(const Component& component) {
  // A pointer cast gives null on a mismatch instead of throwing, and derived kinds match too.
  return (dynamic_cast<const Kinds*>(&component) || ...);
}

/// All that it takes to see and to hit the objects runs, and whatever else asks to.
bool RunsWhileEditing(const Component& component) {
  const auto* editable = dynamic_cast<const IEditable*>(&component);
  return (editable && editable->RunsWhileEditing()) ||
         IsAnyOf<Renderer, Camera, Light, Collider, Canvas, Rect, LayoutGroup, Element>(component);
}

bool IsConfig(const Json& source) { return source.Find("$type") != nullptr; }
bool IsScene(const Json& source) { return source.Find("objects") || source.Find("installers"); }

// A template describes its own root. A scene has none, so its plan stays nameless and only holds
// the topmost objects as children; one with installers alone gives an empty plan.
Blueprint ReadBlueprint(const std::string& path, const Json& source) {
  const ReadContext context{.file = path};
  const Reader reader(source, context);
  ObjectPlan plan;
  if (!IsScene(source)) ReadObjectPlan(reader, plan);
  if (const Json* objects = source.Find("objects")) ReadChildren(reader.Member("objects", *objects), plan);
  return Blueprint(path, std::move(plan));
}

/// The name of the scene at `path` in `project`, which is made to list it.
std::string ListScene(Json& project, const std::string& path) {
  Json::Items& scenes = *project["scenes"].As<Json::Items>();
  for (Json& scene : scenes) {
    if (*scene["file"].As<std::string>() == path) return *scene["name"].As<std::string>();
  }
  // An unlisted scene goes by its path, which is then both its name and its file.
  scenes.push_back(Json::Members{{"name", path}, {"file", path}});
  return path;
}

}  // namespace

// _isScene is worked out from _sources and _path, so the members have to stay declared in this
// order.
Document::Document(std::vector<std::filesystem::path> contentFolders, std::string path)
    : _sources(std::move(contentFolders)), _path(std::move(path)), _isScene(IsScene(_sources[_path])) {
  Start(EMode::Editing);
}

void Document::Restart(EMode mode) {
  // What would not load again is refused while the edits are still open and can be mended.
  CheckChanges();
  try {
    Start(mode);
  } catch (const std::exception&) {
    // Start has already dropped the old engine when it fails, so a new one is needed to go on
    // editing. The caller still gets the first error.
    if (mode != EMode::Editing) Start(EMode::Editing);
    throw;
  }
}

void Document::Start(EMode mode) {
  const Json& source = _sources[_path];
  // A copy, so that listing the scene for this engine does not count as an edit of the project.
  Json project = _sources[std::string(ProjectConfig::kPath)];
  const std::string scene = _isScene ? ListScene(project, _path) : "";
  // Copied before the old host goes, so that the new engine gets the same device.
  const HeadlessDevice device = _host ? _host->device : HeadlessDevice();
  _config = nullptr;
  _playing.clear();
  // Without this, make_unique would build the new host while the old one is still alive.
  _host.reset();
  _host = std::make_unique<HeadlessHost>(EngineOptions{_sources.Stage(project)}, device);
  _mode = mode;

  if (mode == EMode::Editing) World::Get().BeginEditing(RunsWhileEditing);
  if (mode == EMode::PlayingInGame) {
    _host->engine.Launch();
    if (!_host->RunUntil([] { return Scenes::IsLoaded("Studio"); }, kLongestLaunch))
      Fail("the launch failed");
  }
  if (IsConfig(source)) {
    _config = LoadAsset<Config>(_path);
  } else if (_isScene && mode != EMode::Editing) {
    PlayScene(scene);
  } else {
    OpenObjects();
  }
}

void Document::OpenObjects() {
  std::unique_ptr<SceneObject> tree = ReadBlueprint(_path, _sources[_path]).Build();
  _stored.clear();
  // Only the file's own objects are listed, not a Canvas made below to hold them; Edit passes the
  // list to its recorder.
  ListObjects(*tree, _stored);
  SceneObject* holder = &Scenes::Get().RootHolder();
  if (tree->Get<Rect>() && !tree->Get<Canvas>()) holder = &CreateObject("Canvas").Add<Canvas>().Owner();
  // A window is stored faded out, which would leave nothing to look at. Being no edit, this is not saved.
  if (auto* group = tree->Get<CanvasGroup>(); group && _mode == EMode::Editing) group->alpha = 1;
  _root = World::Get().Adopt(std::move(tree), *holder);
  // Only a template gets here in play, since scenes go through PlayScene.
  if (_mode != EMode::Editing) _playing = {_root};
}

void Document::PlayScene(const std::string& name) {
  if (!Scenes::IsLoaded(name)) Scenes::Load(name);
  Scenes::Get().FinishRequests();
  for (const ObjectPlan& plan : LoadAsset<SceneFile>(_path)->objects->Plan().children)
    _playing.emplace_back(Scenes::Find(plan.name));
}

std::vector<Ref<SceneObject>> Document::Roots() const {
  std::vector<Ref<SceneObject>> roots = _playing;
  // _playing is empty while editing. A scene's nameless root is kept from callers, who get its
  // children instead.
  if (_mode == EMode::Editing && _root) {
    if (!_isScene) return {_root};
    for (const auto& child : _root->Children()) roots.emplace_back(*child);
  }
  // Objects may be destroyed while the engine runs, which leaves empty references behind.
  std::erase_if(roots, [](const Ref<SceneObject>& root) { return !root; });
  return roots;
}

void Document::CheckChanges() {
  // An edit can also write to configs that its target refers to, so the document's own file is not
  // enough. What is read here is thrown away: only an exception matters.
  for (const std::string& path : _sources.Changed()) {
    const Json& source = _sources[path];
    if (IsConfig(source)) {
      Reader(source, {.file = path}).As<Asset<Config>>();
    } else {
      ReadBlueprint(path, source).Build();
    }
  }
}

void Document::Save() {
  CheckChanges();
  _sources.Save();
}

}  // namespace tresses
