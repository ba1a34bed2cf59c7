#include "platform/core/memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tresses {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
  // The allocator's own first bar, in bytes; setting it keeps it there.
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace tresses
