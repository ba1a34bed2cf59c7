#pragma once

#include <cstddef>

namespace tresses {

/// How often `operator new` has been called in this thread. Take the difference around the code in question.
size_t AllocationCount();

}  // namespace tresses
