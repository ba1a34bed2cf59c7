/*
 * Formats a line once and hands it either to the sink or to the terminal, never both. The sink and
 * the error count are shared by the whole process.
 */
#include "platform/core/log.hpp"

#include <cstdio>
#include <string>

namespace tresses {
namespace {

Log::Sink currentSink;
int errorCount = 0;

}  // namespace

void Log::SetSink(Sink sink) { currentSink = std::move(sink); }

int Log::ErrorCount() { return errorCount; }

void Log::Write(ELogLevel level, fmt::string_view format, fmt::format_args args) {
  // Counted before the sink is looked at, so errors that a sink takes count too.
  if (level == ELogLevel::Error) ++errorCount;
  const std::string line = fmt::vformat(format, args);
  if (currentSink) return currentSink(level, line);
  switch (level) {
    case ELogLevel::Info: std::fprintf(stdout, "%s\n", line.c_str()); break;
    case ELogLevel::Warning: std::fprintf(stderr, "warning: %s\n", line.c_str()); break;
    case ELogLevel::Error: std::fprintf(stderr, "error: %s\n", line.c_str()); break;
  }
}

}  // namespace tresses
