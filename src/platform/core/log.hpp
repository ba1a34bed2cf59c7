#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace tresses {

enum class ELogLevel { Info, Warning, Error };

/// Warnings and errors go to stderr. Other lines go to stdout when verbose, and are not even formatted
/// otherwise.
class Log {
 public:
  using Sink = std::function<void(ELogLevel, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (_verbose) Write(ELogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(ELogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(ELogLevel::Error, format, fmt::make_format_args(args...));
  }

  static void SetVerbose(bool verbose) { _verbose = verbose; }
  /// Takes the lines instead of the terminal; an empty sink gives them back to it.
  static void SetSink(Sink sink);
  /// Errors logged since the process began.
  static int ErrorCount();

 private:
  static void Write(ELogLevel level, fmt::string_view format, fmt::format_args args);

  static inline bool _verbose = false;
};

/// Runs `work`, and logs a failure in it as an error of `what` so that the frame can go on.
template <class Work>
void Guarded(std::string_view what, Work&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    Log::Error("{}: {}", what, failure.what());
  }
}

}  // namespace tresses
