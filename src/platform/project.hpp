#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_file.hpp"
#include "platform/sdk/offline_sdk.hpp"

namespace tresses {

/// What the engine has to know about a game before it loads anything else: `project.json`.
struct ProjectConfig : Config {
  static constexpr std::string_view kPath = "project.json";

  /// The game starts in the first.
  std::vector<SceneEntry> scenes;
  /// An object is on the first unless it says otherwise.
  std::vector<std::string> layers{"Default"};
  std::vector<std::string> tags;
  Vec3 gravity{0, -9.81f, 0};  ///< metres per second squared
  Asset<OfflineSdkConfig> sdk;

  void Check(const Checker& check) const override;

  REFLECT(ProjectConfig, scenes, layers, tags, gravity, sdk)
};

}  // namespace tresses
