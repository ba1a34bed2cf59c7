#pragma once

#include <benchmark/benchmark.h>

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

}  // namespace tresses
