#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/host/device.hpp"
#include "platform/host/input.hpp"

namespace tresses {

struct EngineOptions {
  /// A file in an earlier folder hides one of the same path in a later folder.
  std::vector<std::filesystem::path> contentFolders;
  /// Where progress is kept; nowhere when empty.
  std::filesystem::path dataFolder;
  uint64_t seed = 0;
};

/// The simulation: every system that a game runs on, and the order of a frame. It needs no window, GL or
/// sound device, and the same seed, frame times and input give the same game. One runs at a time.
class Engine {
 public:
  /// Throws when the project file is broken or another game is running on the data folder.
  Engine(const EngineOptions& options, IDevice& device);
  ~Engine();

  /// Asks for the project's first scene.
  void Launch();

  /// Runs one frame, short of drawing it. Throws only when a scene cannot be loaded, which ends the game.
  /// What the frame changed in the save is being written as it returns.
  void Step(float realSeconds);
  /// Returns once the save holds all that the frame changed. A host calls it after drawing the frame and
  /// before showing it, so that the player never sees progress that a crash could still lose.
  void FinishFrame();

 private:
  struct Systems;
  std::unique_ptr<Systems> _systems;
};

}  // namespace tresses
