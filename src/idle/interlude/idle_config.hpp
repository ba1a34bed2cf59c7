#pragma once

#include <vector>

#include "platform/content/config.hpp"

namespace tresses {

struct IdleConfig : Config {
  /// The stages before which the interlude runs.
  std::vector<int> showBeforeStageIds;
  /// The main menu shows its map button for later stages only.
  int showMapButtonAfterStageId = 0;

  REFLECT(IdleConfig, showBeforeStageIds, showMapButtonAfterStageId)
};

}  // namespace tresses
