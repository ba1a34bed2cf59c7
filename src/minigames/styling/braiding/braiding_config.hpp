#pragma once

#include <vector>

#include "flow/tools/tools_config.hpp"
#include "minigames/styling/braiding/path_view.hpp"

namespace tresses {

struct StageConfig;

struct HairBraidingConfig : Config {
  Id<ToolConfig> toolID;
  float lerpSpeed = 0;      ///< share of a segment's spline a second
  float dissolveSpeed = 0;  ///< seconds in which a strand of the dissolving afro fades
  float cameraSpeed = 0;    ///< factor on each segment's `rotationAxis`
  /// The index of the segment being braided, written during play.
  int currentSegement = 0;
  std::vector<Template<HairBraidingPathView>> pathViews;

  void Check(const Checker& check) const override;
  /// Reports a stage whose final style does not have a part for each segment of its path.
  void CheckStage(const StageConfig& stage, const Checker& check) const;

  REFLECT(HairBraidingConfig, toolID, lerpSpeed, dissolveSpeed, cameraSpeed, currentSegement, pathViews)
};

struct HairBraidingInstaller : Installer {
  Asset<HairBraidingConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(HairBraidingInstaller, config)
};

}  // namespace tresses
