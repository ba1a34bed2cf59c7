#include "platform/core/memory.hpp"

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>

namespace tresses {
namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
/// The bytes that the allocator holds in blocks of their own, which go back to the system when freed.
size_t HeldApart() { return mallinfo2().hblkhd; }

TEST(MemoryTest, ABlockSmallerThanOneFreedBeforeStillGoesBackToTheSystemWhenFreed) {
  ReturnLargeBlocksWhenFreed();
  constexpr size_t kLarge = size_t{4} << 20, kPixels = size_t{1} << 20;
  std::free(std::malloc(kLarge));
  // Left to itself the allocator would now serve a block of this size from the heap, and keep its pages
  // when it is freed.
  const size_t before = HeldApart();
  void* pixels = std::malloc(kPixels);
  const size_t held = HeldApart();
  std::free(pixels);
  EXPECT_NE(pixels, nullptr);
  EXPECT_GE(held, before + kPixels);
  EXPECT_EQ(HeldApart(), before);
}
#endif

}  // namespace
}  // namespace tresses
