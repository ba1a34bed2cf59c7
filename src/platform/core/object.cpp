#include "platform/core/object.hpp"

#include <vector>

namespace tresses {
namespace {

struct Slots {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> free;
  uint64_t created = 0;
};

/// Never destroyed: class-wide events and references ask about handles while the process exits.
Slots& AllSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

Object::Object() {
  Slots& slots = AllSlots();
  ++slots.created;
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // So that destroying an object never allocates.
    slots.free.reserve(slots.generations.capacity());
    Handle::_generations = slots.generations.data();
  }
  _handle.slot = slots.free.back();
  _handle.generation = slots.generations[_handle.slot];
  slots.free.pop_back();
}

Object::~Object() {
  Slots& slots = AllSlots();
  if (++slots.generations[_handle.slot] == 0) slots.generations[_handle.slot] = 1;
  slots.free.push_back(_handle.slot);
}

uint64_t Object::CreatedCount() { return AllSlots().created; }

size_t Object::LiveCount() { return AllSlots().generations.size() - AllSlots().free.size(); }

}  // namespace tresses
