#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "support/game_test.hpp"

namespace tresses {

/// The bytes of the model that tests/fixtures/make.py describes in `probe`.
inline std::string ProbeModel() {
  std::ifstream file(Fixture("models/probe.glb"), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace tresses
