#include "app/folders.hpp"

#include <cstdlib>

#include "platform/core/fail.hpp"

namespace tresses {
namespace {

namespace fs = std::filesystem;

/// Empty when the variable is unset or relative, which XDG says to ignore.
fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : "";
}

}  // namespace

std::vector<fs::path> ContentFolders(const fs::path& chosen) {
  return {chosen.empty() ? fs::path(TRESSES_CONTENT_DIR) : chosen};
}

fs::path UserDataFolder() {
  if (const fs::path data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "tresses";
  const fs::path home = FolderFromEnvironment("HOME");
  if (home.empty()) Fail("there is no home folder to keep progress in; name one with --data-dir");
  return home / ".local/share/tresses";
}

}  // namespace tresses
