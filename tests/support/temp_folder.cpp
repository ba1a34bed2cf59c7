/*
 * Makes a uniquely named folder in the system's temporary directory, and reads and writes whole
 * files there as raw bytes.
 */
#include "support/temp_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/fail.hpp"

namespace tresses {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tresses-test-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) Fail("cannot make {}", pattern);
  _path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
  std::filesystem::create_directories((_path / name).parent_path());
  std::ofstream(_path / name, std::ios::binary) << bytes;
}

std::string TempFolder::Read(std::string_view name) const {
  std::ostringstream bytes;
  // A missing file reads as empty, which GameTest::Patch relies on.
  bytes << std::ifstream(_path / name, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace tresses
