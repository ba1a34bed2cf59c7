#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ambient.hpp"
#include "platform/scene/scene_file.hpp"

namespace tresses {

/// The loaded scenes. Loads are additive. Loads and unloads are finished at the start of the next frame,
/// in the order in which they were asked for, together with any that they ask for in turn.
///
/// A scene with installers gets a container of its own; any other shares that of the scene loaded before it.
class Scenes : public Ambient<Scenes> {
 public:
  explicit Scenes(std::vector<SceneEntry> entries);
  ~Scenes();

  /// These fail when the project lists no such scene.
  static void Load(std::string_view name);
  static void Load(int buildIndex);
  static void Unload(std::string_view name);
  static void Unload(int buildIndex);

  static bool Exists(std::string_view name);
  static bool IsLoaded(std::string_view name);
  /// The build indices of the loaded scenes, in the order of loading.
  static std::vector<int> LoadedIndices();
  /// Raised with the scene's name once its objects are created and enabled.
  static Event<const std::string&>& OnLoaded() { return Get()._onLoaded; }

  /// New root objects belong to the active scene: the oldest one, unless another was chosen and is still
  /// loaded.
  static void SetActive(std::string_view name);
  /// Makes `object` a root object that no unloading destroys.
  static void KeepAcrossScenes(SceneObject& object);
  /// Makes `object` a root object of the scene whose installers made the services that inject new objects,
  /// so that it goes with them and with no other scene.
  static void KeepWithServices(SceneObject& object);

  /// The container that injects new objects.
  static Container& Services() { return Get().NewestContext()->container; }

  /// The object at "Root/Child" in any loaded scene, or null.
  static SceneObject* Find(std::string_view path);
  template <class T>
  static std::vector<Ref<T>> FindAll(EInclude include = EInclude::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const Scene& scene : Get()._scenes) {
      scene.holder->ForEachInChildren<T>(include, [&](T& found) { all.emplace_back(found); });
    }
    return all;
  }

  /// Throws when a scene cannot be loaded. True if there were any.
  bool FinishRequests();
  /// What a new root object hangs below.
  SceneObject& RootHolder();

 private:
  struct Context {
    std::shared_ptr<Context> parent;
    std::vector<Asset<Installer>> installers;  ///< they own instances that the container hands out
    Container container{parent ? &parent->container : nullptr};
  };
  struct Scene {
    int buildIndex;
    std::shared_ptr<Context> context;
    std::unique_ptr<SceneObject> holder;
  };
  struct Request {
    int buildIndex;
    void (Scenes::*finish)(int buildIndex);
  };

  const std::shared_ptr<Context>& NewestContext() const { return _scenes.back().context; }
  int IndexOf(std::string_view name) const;
  Scene* FindScene(int buildIndex);
  void Ask(Request request);
  void LoadNow(int buildIndex);
  void UnloadNow(int buildIndex);

  std::vector<SceneEntry> _entries;
  /// Oldest first. The first has no file and is never unloaded.
  std::vector<Scene> _scenes;
  std::vector<Request> _requests;
  int _active;
  Event<const std::string&> _onLoaded;
};

}  // namespace tresses
