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

/// The content beside an installed program, in <prefix>/share/tresses, or nothing when it runs from its build
/// folder.
fs::path InstalledContent() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  fs::path content = program.parent_path().parent_path() / "share/tresses/content";
  return fs::is_directory(content, error) ? content : fs::path();
}

}  // namespace

std::vector<fs::path> ContentFolders(const fs::path& chosen) {
  if (!chosen.empty()) return {chosen};
  if (fs::path installed = InstalledContent(); !installed.empty()) return {installed};
  return {fs::path(TRESSES_CONTENT_DIR)};
}

fs::path UserDataFolder() {
  if (const fs::path data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "tresses";
  const fs::path home = FolderFromEnvironment("HOME");
  if (home.empty()) Fail("there is no home folder to keep progress in; name one with --data-dir");
  return home / ".local/share/tresses";
}

}  // namespace tresses
