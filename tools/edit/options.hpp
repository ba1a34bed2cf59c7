#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tresses {

struct EditOptions {
  std::vector<std::filesystem::path> contentFolders;
  std::string path;  ///< in the content
  std::vector<std::string> presses;
  std::string shot;
  std::string selected;
  std::optional<float> playSeconds;
  bool inGame = false;
};

/// The options, or the code to exit with after the help or an error was printed.
std::variant<EditOptions, int> ParseEditOptions(int argc, char** argv);

}  // namespace tresses
