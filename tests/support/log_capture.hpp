#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"

namespace tresses {

/// Collects all that is logged while it lives. An error that nobody took fails the test.
class LogCapture {
 public:
  std::vector<std::string> infos, warnings;

  LogCapture() {
    Log::SetVerbose(true);
    Log::SetSink([this](ELogLevel level, std::string_view line) {
      (level == ELogLevel::Info      ? infos
       : level == ELogLevel::Warning ? warnings
                                     : _errors)
          .emplace_back(line);
    });
  }

  ~LogCapture() {
    Log::SetSink({});
    Log::SetVerbose(false);
    for (const std::string& error : _errors) ADD_FAILURE() << "logged error: " << error;
  }

  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

 private:
  std::vector<std::string> _errors;
};

}  // namespace tresses
