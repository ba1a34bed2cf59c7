#pragma once

#include <variant>

#include "platform/engine.hpp"

namespace tresses {

struct Options {
  EngineOptions engine;
  glm::ivec2 windowSize{540, 960};
  bool verbose = false;
  bool checkContent = false;
};

/// The options, or the exit code once help, the version or a mistake has been printed.
std::variant<Options, int> ParseOptions(int argc, char** argv);

}  // namespace tresses
