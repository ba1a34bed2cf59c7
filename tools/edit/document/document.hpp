#pragma once

#include <functional>

#include "edit/document/recorder.hpp"
#include "edit/document/sources.hpp"
#include "platform/host/headless/headless_host.hpp"

namespace tresses {

enum class EMode {
  Editing,
  Playing,        ///< on its own, with the services of its own installers
  PlayingInGame,  ///< after the launch, with all the game's services
};

/// An open scene, template or config, and the engine that it lives in. Only what an edit changes is ever
/// saved: not what components do from frame to frame, and nothing that happens in play.
class Document {
 public:
  /// `path` is in the content. Throws when the file is missing or broken.
  Document(std::vector<std::filesystem::path> contentFolders, std::string path);

  const std::string& Path() const { return _path; }
  EMode Mode() const { return _mode; }
  HeadlessHost& Host() { return *_host; }
  /// Starts a new engine on the file as it has been edited. When that fails, it goes back to editing.
  void Restart(EMode mode);

  /// The file's topmost objects.
  std::vector<Ref<SceneObject>> Roots() const;
  /// Null unless the file is a config.
  Config* GetConfig() const { return _config.Get(); }
  /// The object at "Root/Child", or the only one whose path ends like that.
  SceneObject& FindObject(std::string_view path) const;

  // The edits. `target` is a component or the config. One that fails throws, and the file stays as it was.
  void SetPlacement(SceneObject& object, const Json& placement);
  void SetField(Object& target, std::string_view field, const Json& value);
  void Press(Object& target, std::string_view button);
  /// `address` is "OBJECT:COMPONENT:BUTTON".
  void Press(std::string_view address);
  void AddComponent(SceneObject& object, std::string_view type);

  bool HasChanges() const { return !_sources.Changed().empty(); }
  /// Fails, and writes nothing, when the game could not load the result.
  void Save();

 private:
  void Start(EMode mode);
  void OpenObjects();
  void CheckChanges();
  void PlayScene(const std::string& name);
  void Edit(Object& target, EEditor editor, const std::function<void()>& change);
  NameMap<Json> ConfigsOf(Object& target);

  Sources _sources;
  std::string _path;
  bool _isScene;
  EMode _mode = EMode::Editing;
  std::unique_ptr<HeadlessHost> _host;
  Asset<Config> _config;
  Ref<SceneObject> _root;  ///< while editing; a scene's has no name and holds its topmost objects
  std::vector<Ref<SceneObject>> _stored;
  std::vector<Ref<SceneObject>> _playing;
};

}  // namespace tresses
