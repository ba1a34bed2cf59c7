#pragma once

#include <array>
#include <atomic>
#include <string_view>

namespace tresses::bot {

/// The call stacks of a frame's allocations, to find out why a frame that makes nothing allocates. While one
/// lives, every allocation counted takes its stack, so the game runs slower; one at a time.
class AllocationTrace {
 public:
  AllocationTrace();
  ~AllocationTrace();
  AllocationTrace(const AllocationTrace&) = delete;
  AllocationTrace& operator=(const AllocationTrace&) = delete;

  /// Forgets the stacks taken so far.
  void Clear() { _taken = 0; }
  /// Prints the stacks taken since `Clear` to the standard error, named by the function at each return
  /// address, under `title`.
  void Print(std::string_view title) const;

 private:
  static constexpr int kDepth = 24;
  static constexpr size_t kMostStacks = 128;  ///< a frame's first; the rest are only counted
  struct Stack {
    std::array<void*, kDepth> returns{};
    int depth = 0;
    size_t bytes = 0;
  };

  static void Take(size_t bytes);

  std::array<Stack, kMostStacks> _stacks;
  std::atomic<size_t> _taken = 0;
  static inline AllocationTrace* _current = nullptr;
};

}  // namespace tresses::bot
