#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace tresses {

/// The bytes of the model that tests/fixtures/make.py describes in `probe`.
inline std::string ProbeModel() {
  std::ifstream file(TRESSES_FIXTURES_DIR "/models/probe.glb", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace tresses
