#pragma once

#include <memory>
#include <vector>

#include "platform/inject/installer.hpp"
#include "platform/scene/blueprint.hpp"

namespace tresses {

/// A scene as content gives it: {"installers": [...], "objects": [...]}.
struct SceneFile : Object {
  std::vector<Asset<Installer>> installers;
  /// Its root has no name, and holds the scene's root objects.
  std::unique_ptr<Blueprint> objects;

  static std::unique_ptr<SceneFile> Load(const std::string& path);
};

/// One entry of the project's list of scenes; its place in the list is its build index.
struct SceneEntry {
  std::string name;
  Asset<SceneFile> file;

  REFLECT(SceneEntry, name, file)
};

}  // namespace tresses
