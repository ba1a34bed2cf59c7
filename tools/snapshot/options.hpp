#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/engine.hpp"

namespace tresses {

struct SnapshotOptions {
  EngineOptions engine;
  std::vector<std::string> subjects;
  std::string output = "snapshot.png";
  glm::ivec2 size{540, 960};
  bool launch = false;
  float seconds = 0;

  /// Whether any of the next four was given. If not, a camera among the subjects takes the picture.
  bool placesCamera = false;
  Vec3 from{0, 1.25f, 2.56f};
  Vec3 at{0, 1.1f, 0};
  float fieldOfView = 29.5f;
  std::optional<float> orthographicSize;
  std::optional<Color> background;
};

/// The options, or the exit code once help or a mistake has been printed.
std::variant<SnapshotOptions, int> ParseSnapshotOptions(int argc, char** argv);

}  // namespace tresses
