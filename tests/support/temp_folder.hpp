#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tresses {

/// A new, empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;

 private:
  std::filesystem::path _path;
};

}  // namespace tresses
