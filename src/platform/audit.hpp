#pragma once

#include <string>
#include <vector>

namespace tresses {

/// Loads and checks all content, including what play would load only on first use or never.
class ContentAudit {
 public:
  /// Throws when the file at `path` is broken.
  using FileCheck = void (*)(const std::string& path);

  /// Has all files with that extension (dot included) checked, whether or not anything refers to them.
  /// Call it from a static initialiser.
  static bool AddFileKind(std::string extension, FileCheck check);

  /// One line for each fault. It needs an engine that has loaded nothing yet.
  static std::vector<std::string> Run();
};

}  // namespace tresses
