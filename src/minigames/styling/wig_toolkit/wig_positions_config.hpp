#pragma once

#include <vector>

#include "platform/content/config.hpp"

namespace tresses {

/// A pose of a chain of bones: where each is in the world, from the root on.
struct WigPositionsConfig : Config {
  std::vector<Vec3> positions;
  std::vector<Quat> rotations;

  REFLECT(WigPositionsConfig, positions, rotations)
};

}  // namespace tresses
