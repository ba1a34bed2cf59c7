#pragma once

#include <variant>

#include "platform/engine.hpp"

namespace tresses::bot {

enum class EPlayer { Careful, Careless, Monkey };

struct Options {
  EngineOptions engine;
  int stages = 1;  ///< how many to finish, from whatever the save holds
  EPlayer player = EPlayer::Careful;
  bool aims = false;  ///< the monkey also taps controls on purpose
  int framesPerSecond = 60;
  glm::ivec2 screenSize{540, 960};
  bool render = false;
  std::filesystem::path shotsFolder;  ///< empty for no pictures
  bool verbose = false;
  bool traceAllocations = false;  ///< prints where each frame that makes nothing allocates
};

/// The options, or the exit code once help or a mistake has been printed.
std::variant<Options, int> ParseOptions(int argc, char** argv);

}  // namespace tresses::bot
