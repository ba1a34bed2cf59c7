#pragma once

#include <ctime>

#include <benchmark/benchmark.h>

#include "platform/host/headless/headless_host.hpp"
#include "support/allocation_counter.hpp"

namespace tresses {

/// Times `work` once it has warmed up, and reports how often it allocates.
template <class Work>
void Measure(benchmark::State& state, Work work) {
  for (int i = 0; i < 10; ++i) work();
  size_t allocations = 0;
  for (auto iteration : state) {
    const size_t before = AllocationCount();
    work();
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}

/// Steps a frame and returns its milliseconds of processor time, so that a busy machine does not count.
inline double TimedStep(HeadlessHost& host) {
  const std::clock_t start = std::clock();
  host.Step();
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace tresses
