#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tresses {

/// The few file operations that the store is made of. Each throws, saying why, when it fails.
class ISaveFolder {
 public:
  virtual ~ISaveFolder() = default;

  virtual bool Exists(const std::string& name) = 0;
  virtual std::string Read(const std::string& name) = 0;
  /// Returns once the bytes are on the disk. A failure may leave any part of them.
  virtual void Write(const std::string& name, const std::string& bytes) = 0;
  /// Atomic; replaces `to`.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  /// Returns once the renames so far are on the disk.
  virtual void Sync() = 0;
  /// Keeps others off the folder: takes it again if it has been deleted or replaced since it was taken.
  virtual void Hold() {}
};

/// The folder at `path`, made if need be and held for this process alone. Throws when another game holds it;
/// a folder that merely cannot be made or written is returned all the same. Deleted or replaced while the
/// game runs, it is made or taken again by the next operation, which throws while another game holds the new
/// one.
std::unique_ptr<ISaveFolder> OpenSaveFolder(const std::filesystem::path& path);

}  // namespace tresses
