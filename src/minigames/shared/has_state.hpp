#pragma once

#include <algorithm>

#include "flow/stages/stage_config.hpp"

namespace tresses {

/// Whether that game is played in the stage.
inline bool HasState(const StageConfig& stage, EGameplayState state) {
  return std::find(stage.states.begin(), stage.states.end(), state) != stage.states.end();
}

}  // namespace tresses
