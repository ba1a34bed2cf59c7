/*
 * Counts allocations across the process and passes each counted size to an optional observer. The
 * replaced `operator new`, or the sanitizer's malloc hook in its place, feeds Count, which skips
 * threads that have an uncounted scope open.
 */
#include "support/allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> allocations = 0;
std::atomic<tresses::AllocationObserver> observer = nullptr;
// A depth, not a flag, so that scopes can nest; other threads go on being counted.
thread_local int uncountedScopes = 0;

void Count(size_t size) {
  if (uncountedScopes > 0) return;
  ++allocations;
  if (const tresses::AllocationObserver observe = observer.load(std::memory_order_relaxed)) {
    // Without this scope, an observer that allocates would re-enter Count endlessly.
    const tresses::UncountedAllocations itsOwn;
    observe(size);
  }
}

}  // namespace

size_t tresses::AllocationCount() { return allocations; }

void tresses::ObserveAllocations(AllocationObserver observe) { observer = observe; }

tresses::UncountedAllocations::UncountedAllocations() { ++uncountedScopes; }
tresses::UncountedAllocations::~UncountedAllocations() { --uncountedScopes; }

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has its own `operator new`, and calls this hook from it.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t size) { Count(size); }

#else

void* operator new(size_t size) {
  Count(size);
  // malloc(0) may return null, which would pass for exhausted memory.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
