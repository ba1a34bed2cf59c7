#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tresses {

/// The game has no archives, so these do nothing: no file is read or written, and the last returns none.
struct ZipUtil {
  static void Unzip(std::string_view /*archivePath*/, std::string_view /*targetLocation*/) {}
  static void Zip(std::string_view /*archiveName*/, const std::vector<std::string>& /*files*/) {}
  static std::optional<std::vector<std::string>> ZipDirectoryContents(std::string_view /*archiveName*/,
                                                                      std::string_view /*directory*/) {
    return std::nullopt;
  }
};

}  // namespace tresses
