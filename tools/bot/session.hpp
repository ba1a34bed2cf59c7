#pragma once

#include <optional>

#include "bot/allocation_trace.hpp"
#include "bot/record.hpp"
#include "platform/host/headless/headless_host.hpp"

namespace tresses::bot {

/// The real game on the headless host, watched for errors and for getting stuck.
class Session {
 public:
  explicit Session(const Options& options);
  ~Session();

  /// Starts the game, or starts it again from its save, and runs it until the salon is there.
  void Launch();
  /// One frame. Throws, saying where the game was, after a logged error or too long without progress.
  void Step();

  const Record& Recorded() const { return _record; }
  void Shoot(std::string name, float delay = 0) { _photographer.Shoot(std::move(name), delay); }

 private:
  std::string Whereabouts() const;

  const Options& _options;
  Photographer _photographer{_options};
  Record _record{_photographer};
  std::optional<HeadlessHost> _host;
  std::optional<AllocationTrace> _trace;
};

}  // namespace tresses::bot
