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

}  // namespace tresses
