#pragma once

#include <filesystem>
#include <vector>

namespace tresses {

/// Where the content is, whatever the working directory: in `chosen`, unless that is empty; else beside an
/// installed program, or in the source tree that the program was built from.
std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& chosen = {});

/// "tresses" in the user's XDG data folder. Fails when the environment names no home.
std::filesystem::path UserDataFolder();

}  // namespace tresses
