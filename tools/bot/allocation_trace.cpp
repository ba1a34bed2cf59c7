#include "bot/allocation_trace.hpp"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <execinfo.h>

#include "platform/core/fail.hpp"
#include "support/allocation_counter.hpp"

namespace tresses::bot {
namespace {

/// The function and place of each address in `module`, as `addr2line` tells them from the module's symbols.
std::vector<std::string> Describe(const std::string& module, const std::vector<uintptr_t>& offsets) {
  // Quoted for the shell whatever the path holds: each ' closes the quote, stands escaped, and opens it
  // again.
  std::string quoted;
  for (const char letter : module) quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
  std::string command = fmt::format("addr2line -f -C -p -e '{}'", quoted);
  // A return address is just past the call: the call itself is the byte before.
  for (const uintptr_t offset : offsets) command += fmt::format(" {:#x}", offset - 1);
  std::vector<std::string> lines;
  if (FILE* output = popen(command.c_str(), "r")) {
    std::array<char, 4096> line{};
    while (std::fgets(line.data(), line.size(), output)) lines.emplace_back(line.data());
    pclose(output);
  }
  return lines;
}

}  // namespace

AllocationTrace::AllocationTrace() {
  if (_current) Fail("one allocation trace at a time");
  // Its first call loads the unwinder, which allocates.
  std::array<void*, kDepth> warmUp{};
  backtrace(warmUp.data(), kDepth);
  _current = this;
  ObserveAllocations(&AllocationTrace::Take);
}

AllocationTrace::~AllocationTrace() {
  ObserveAllocations(nullptr);
  _current = nullptr;
}

void AllocationTrace::Take(size_t bytes) {
  const size_t index = _current->_taken++;
  if (index >= kMostStacks) return;
  Stack& stack = _current->_stacks[index];
  stack.bytes = bytes;
  stack.depth = backtrace(stack.returns.data(), kDepth);
}

void AllocationTrace::Print(std::string_view title) const {
  const size_t taken = _taken;
  fmt::print(stderr, "{}: {} allocations\n", title, taken);
  for (size_t i = 0; i < std::min(taken, kMostStacks); ++i) {
    const Stack& stack = _stacks[i];
    fmt::print(stderr, "  {} bytes\n", stack.bytes);
    std::map<std::string, std::vector<uintptr_t>> byModule;
    std::vector<std::pair<std::string, size_t>> order;
    for (int depth = 0; depth < stack.depth; ++depth) {
      Dl_info info{};
      if (dladdr(stack.returns[depth], &info) == 0 || !info.dli_fname) continue;
      std::vector<uintptr_t>& offsets = byModule[info.dli_fname];
      order.emplace_back(info.dli_fname, offsets.size());
      offsets.push_back(reinterpret_cast<uintptr_t>(stack.returns[depth]) -
                        reinterpret_cast<uintptr_t>(info.dli_fbase));
    }
    std::map<std::string, std::vector<std::string>> described;
    for (const auto& [module, offsets] : byModule) described[module] = Describe(module, offsets);
    // Leaves out the frames of this trace and of the counting `operator new`.
    bool counting = true;
    for (const auto& [module, index] : order) {
      const std::vector<std::string>& lines = described[module];
      const std::string line = index < lines.size() ? lines[index] : module + "\n";
      counting = counting && (line.find("AllocationTrace") != std::string::npos ||
                              line.find("Count") != std::string::npos || line.starts_with("operator new"));
      if (!counting) fmt::print(stderr, "    {}", line);
    }
  }
}

}  // namespace tresses::bot
