/*
 * Fails with a message that tells a dead reference from an unset one.
 */
#include "platform/core/ref.hpp"

#include "platform/core/fail.hpp"

namespace tresses {

void FailOnEmptyRef(bool wasSet) {
  Fail("used a reference {}", wasSet ? "to a destroyed object" : "that was never set");
}

}  // namespace tresses
