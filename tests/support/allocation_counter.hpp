#pragma once

#include <cstddef>
#include <utility>

namespace tresses {

/// How often `operator new` has been called in this process. Take the difference around the code in question.
size_t AllocationCount();

/// Called on the allocating thread with the size of each allocation counted; null for none. What it allocates
/// itself is neither counted nor observed.
using AllocationObserver = void (*)(size_t size);
void ObserveAllocations(AllocationObserver observer);

/// While one lives, what its thread allocates is not counted: a watcher's own work inside the code it
/// watches.
class UncountedAllocations {
 public:
  UncountedAllocations();
  ~UncountedAllocations();
  UncountedAllocations(const UncountedAllocations&) = delete;
  UncountedAllocations& operator=(const UncountedAllocations&) = delete;
};

/// `function`, called so that what it allocates is not counted.
template <class Function>
auto Uncounted(Function function) {
  return [function =
              std::move(function)](auto&... args) mutable -> decltype(std::declval<Function&>()(args...)) {
    const UncountedAllocations watcher;
    return function(args...);
  };
}

}  // namespace tresses
