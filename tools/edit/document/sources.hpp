#pragma once

#include <filesystem>

#include "platform/content/codec.hpp"

namespace tresses {

/// The JSON files that are being edited, by their path in the content: the open one, and any config that a
/// button has written to.
class Sources {
 public:
  explicit Sources(std::vector<std::filesystem::path> contentFolders);
  ~Sources();
  Sources(const Sources&) = delete;

  /// What the file says after the edits so far. It is read on first use.
  Json& operator[](const std::string& path);
  std::vector<std::string> Changed() const;

  /// The content folders for an engine that is to see the edits, and `project` in place of the project file.
  std::vector<std::filesystem::path> Stage(const Json& project) const;

  /// Each file is wholly old or wholly new at any moment, and none is replaced until all are written. Fails
  /// rather than overwrite what another program has changed.
  void Save();

 private:
  struct File {
    std::filesystem::path location;
    std::string text;  ///< as it is on the disk
    Json json;
  };

  std::vector<std::filesystem::path> _folders;
  std::filesystem::path _staging;
  NameMap<File> _files;
};

/// Fails when the file cannot be written.
void WriteWholeFile(const std::filesystem::path& location, const std::string& bytes);

}  // namespace tresses
