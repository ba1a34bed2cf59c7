#include "platform/store/save_folder.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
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
  Descriptor(const char* path, int flags) : _number(open(path, flags | O_CLOEXEC, 0644)) {
    if (_number < 0) FailTo("open", path);
  }
  Descriptor(const fs::path& path, int flags) : Descriptor(path.c_str(), flags) {}
  ~Descriptor() { close(_number); }
  Descriptor(const Descriptor&) = delete;

  operator int() const { return _number; }

 private:
  int _number;
};

class DiskFolder final : public ISaveFolder {
 public:
  explicit DiskFolder(fs::path path) : _path(std::move(path)) {
    constexpr size_t kLongestName = 32;
    _scratch.reserve(_path.native().size() + kLongestName);
    _otherScratch.reserve(_scratch.capacity());
    std::error_code ignored;
    fs::create_directories(_path, ignored);
    if (access(_path.c_str(), R_OK) == 0 && fs::is_directory(_path, ignored)) Hold();
  }

  bool Exists(const std::string& name) override {
    if (access(PathOf(name, _scratch), F_OK) == 0) return true;
    if (errno != ENOENT && errno != ENOTDIR) FailTo("look for", _path / name);
    return false;
  }

  std::string Read(const std::string& name) override {
    const Descriptor file(_path / name, O_RDONLY);
    std::string bytes;
    char block[4096];
    while (const ssize_t count = read(file, block, sizeof(block))) {
      if (count > 0) bytes.append(block, count);
      if (count < 0 && errno != EINTR) FailTo("read", _path / name);
    }
    return bytes;
  }

  void Write(const std::string& name, const std::string& bytes) override {
    Hold();
    const Descriptor file(PathOf(name, _scratch), O_WRONLY | O_CREAT | O_TRUNC);
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
      if (count > 0) done += count;
      if (count < 0 && errno != EINTR) FailTo("write", _path / name);
    }
    if (fsync(file) != 0) FailTo("write", _path / name);
  }

  void Rename(const std::string& from, const std::string& to) override {
    if (rename(PathOf(from, _scratch), PathOf(to, _otherScratch)) != 0) FailTo("rename", _path / from);
  }

  void Sync() override {
    Hold();
    // Some file systems cannot sync a folder, and need not.
    if (fsync(*_folder) != 0 && errno != EINVAL) FailTo("sync", _path);
  }

 private:
  /// Locks the folder itself: that works on a read-only disk, and ends with the process however it dies.
  void Hold() {
    if (_folder) return;
    fs::create_directories(_path);
    auto folder = std::make_unique<Descriptor>(_path, O_RDONLY | O_DIRECTORY);
    if (flock(*folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      Fail("another game is running on {}", _path.string());
    }
    _folder = std::move(folder);
  }

  /// The path of `name` in the folder, put together in `scratch`: a save's writes allocate nothing.
  const char* PathOf(const std::string& name, std::string& scratch) const {
    scratch.assign(_path.native());
    scratch += '/';
    scratch += name;
    return scratch.c_str();
  }

  fs::path _path;
  std::unique_ptr<Descriptor> _folder;
  std::string _scratch, _otherScratch;
};

}  // namespace

std::unique_ptr<ISaveFolder> OpenSaveFolder(const fs::path& path) {
  return std::make_unique<DiskFolder>(path);
}

}  // namespace tresses
