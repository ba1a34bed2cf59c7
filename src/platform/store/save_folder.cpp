#include "platform/store/save_folder.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/fail.hpp"

namespace tresses {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void FailTo(std::string_view action, const fs::path& path) {
  const std::string reason = std::strerror(errno);
  Fail("cannot {} {}: {}", action, path.string(), reason);
}

class Descriptor {
 public:
  /// `name` within `folder`, whose path is `folderPath`: a save's writes allocate nothing.
  Descriptor(int folder, const std::string& name, int flags, const fs::path& folderPath)
      : _number(openat(folder, name.c_str(), flags | O_CLOEXEC, 0644)) {
    if (_number < 0) FailTo("open", folderPath / name);
  }
  Descriptor(const fs::path& path, int flags) : Descriptor(AT_FDCWD, path.native(), flags, {}) {}
  ~Descriptor() { close(_number); }
  Descriptor(const Descriptor&) = delete;

  operator int() const { return _number; }

 private:
  int _number;
};

/// Works on the folder that it holds, by its descriptor, and never through its path: so that nothing is
/// written into a folder that has come to that path since, which another game may hold.
class DiskFolder final : public ISaveFolder {
 public:
  explicit DiskFolder(fs::path path) : _path(std::move(path)) {
    std::error_code ignored;
    fs::create_directories(_path, ignored);
    if (access(_path.c_str(), R_OK) == 0 && fs::is_directory(_path, ignored)) Held();
  }

  bool Exists(const std::string& name) override {
    // Nothing is in a folder that cannot be made.
    std::error_code ignored;
    if (!_folder && !fs::is_directory(_path, ignored)) return false;
    if (faccessat(Held(), name.c_str(), F_OK, 0) == 0) return true;
    if (errno != ENOENT && errno != ENOTDIR) FailTo("look for", _path / name);
    return false;
  }

  std::string Read(const std::string& name) override {
    // Opened without waiting, so that a pipe under the name cannot hold the game up, and read only if it is a
    // file: a device would never end.
    const Descriptor file(Held(), name, O_RDONLY | O_NONBLOCK, _path);
    struct stat status {};
    if (fstat(file, &status) != 0) FailTo("read", _path / name);
    if (!S_ISREG(status.st_mode)) Fail("cannot read {}: it is not a file", (_path / name).string());
    std::string bytes;
    char block[4096];
    while (const ssize_t count = read(file, block, sizeof(block))) {
      if (count > 0) bytes.append(block, count);
      if (count < 0 && errno != EINTR) FailTo("read", _path / name);
    }
    return bytes;
  }

  void Write(const std::string& name, const std::string& bytes) override {
    // What stands under the name is replaced, never written through: a link there could lead out of the
    // folder, and a file there need not be writable.
    const int folder = Held();
    if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) FailTo("replace", _path / name);
    const Descriptor file(folder, name, O_WRONLY | O_CREAT | O_EXCL, _path);
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
      if (count > 0) done += count;
      if (count < 0 && errno != EINTR) FailTo("write", _path / name);
    }
    if (fsync(file) != 0) FailTo("write", _path / name);
  }

  void Rename(const std::string& from, const std::string& to) override {
    const int folder = Held();
    if (renameat(folder, from.c_str(), folder, to.c_str()) != 0) FailTo("rename", _path / from);
  }

  void Sync() override {
    // Some file systems cannot sync a folder, and need not.
    if (fsync(Held()) != 0 && errno != EINVAL) FailTo("sync", _path);
  }

  void Hold() override { Held(); }

 private:
  /// The folder at the path, made if need be and locked. That works on a read-only disk, and ends with the
  /// process however it dies. A folder deleted, or put back from a copy, while the game runs is no longer the
  /// one held: the one at the path then is made and locked in its place, unless another game holds it.
  int Held() {
    if (_folder && IsAtPath(*_folder)) return *_folder;
    // Not warned of: this runs on the writer's thread, and the next save is whole again.
    _folder.reset();
    fs::create_directories(_path);
    auto folder = std::make_unique<Descriptor>(_path, O_RDONLY | O_DIRECTORY);
    if (flock(*folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      Fail("another game is running on {}", _path.string());
    }
    _folder = std::move(folder);
    return *_folder;
  }

  bool IsAtPath(int folder) const {
    struct stat held {
    }, named{};
    return fstat(folder, &held) == 0 && stat(_path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
  }

  fs::path _path;
  std::unique_ptr<Descriptor> _folder;
};

}  // namespace

std::unique_ptr<ISaveFolder> OpenSaveFolder(const fs::path& path) {
  return std::make_unique<DiskFolder>(path);
}

}  // namespace tresses
