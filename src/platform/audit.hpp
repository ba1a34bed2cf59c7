#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tresses {

class Material;

/// Loads and checks all content, including what play would load only on first use or never.
class ContentAudit {
 public:
  /// Throws when the file at `path` is broken.
  using FileCheck = void (*)(const std::string& path);

  /// Has all files with that extension (dot included) checked, whether or not anything refers to them.
  /// Call it from a static initialiser.
  static bool AddFileKind(std::string extension, FileCheck check);

  /// Builds what a material draws with, as the first draw would; throws when that fails.
  using ProgramCheck = std::function<void(const Material&)>;

  /// One line for each fault. It needs an engine that has loaded nothing yet. Without `compile`, what only
  /// a graphics driver can tell is not checked.
  static std::vector<std::string> Run(const ProgramCheck& compile = {});
};

}  // namespace tresses
