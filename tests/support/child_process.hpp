#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.hpp"

namespace tresses {

/// Asks `done` again and again until it holds. The limit is far beyond what even a loaded machine needs.
[[nodiscard]] bool Eventually(const std::function<bool()>& done);

/// A program that runs beside a test and ends with this object at the latest.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& command);
  ~ChildProcess();

  /// What it has written so far.
  std::string Output() const { return _streams.Read("out"); }
  std::string Errors() const { return _streams.Read("err"); }

  bool HasEnded();
  /// The exit code, as a shell gives it. A program that does not end is killed.
  int Wait();
  /// The same after sending it SIGTERM.
  int Terminate();

 private:
  TempFolder _streams;
  pid_t _id = 0;
  std::optional<int> _exitCode;
};

}  // namespace tresses
