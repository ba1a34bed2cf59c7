#pragma once

#include <cstddef>

namespace tresses {

/// How often `operator new` has been called in this process. Take the difference around the code in question.
size_t AllocationCount();

}  // namespace tresses
