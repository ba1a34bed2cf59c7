#pragma once

#include "flow/tools/tools_config.hpp"
#include "minigames/path/cutting/cutting_path.hpp"

namespace tresses {

struct StageConfig;

struct HairCuttingPathViewList : Config {
  /// A stage that names none of them gets the first.
  std::vector<Template<HairCuttingPathView>> pathViews;

  void Check(const Checker& check) const override {
    check.That(!pathViews.empty(), "pathViews", "the game needs at least one cut");
  }

  REFLECT(HairCuttingPathViewList, pathViews)
};

/// `moveOffset`, `toolRotationSpeed`, `passThreshold` and `toolRotationBounds` are notes for authors: play
/// goes by each path's own values.
struct HairCuttingConfig : Config {
  Id<ToolConfig> toolId;
  /// Up to this stage id, the window says what to do.
  int firstLevelId = 3;
  float moveOffset = 0;
  float flipSpeed = 0;  ///< the share of the blades' remaining turn that is covered in a second
  float toolRotationSpeed = 0;
  /// Above this share of the line, the player may finish.
  float buttonThreshold = 0.7f;
  float passThreshold = 0;
  Vec2 toolRotationBounds{0};
  Asset<HairCuttingPathViewList> pathViews;

  void CheckStage(const StageConfig& stage, const Checker& check) const;

  REFLECT(HairCuttingConfig, toolId, firstLevelId, moveOffset, flipSpeed, toolRotationSpeed, buttonThreshold,
          passThreshold, toolRotationBounds, pathViews)
};

struct HairCuttingInstaller : Installer {
  Asset<HairCuttingConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(HairCuttingInstaller, config)

 private:
  // Each stands beside the service classes that it binds.
  static void BindGame(Container& container);
  static void BindCamera(Container& container);
  static void BindToolMover(Container& container);
  static void BindCollisions(Container& container);
};

}  // namespace tresses
