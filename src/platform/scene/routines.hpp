#pragma once

#include <string_view>
#include <vector>

#include "platform/core/ambient.hpp"
#include "platform/core/ref.hpp"
#include "platform/scene/routine.hpp"

namespace tresses {

class Component;

/// Runs all components' timed routines, in the order in which they were started.
class Routines : public Ambient<Routines> {
 public:
  struct Entry {
    Routine routine;
    Ref<Component> owner;
    RoutineId id;
    std::string_view operation;  ///< of a timed invocation, lasting; empty for any other routine
    bool over = false;
  };

  RoutineId Start(Component& owner, Routine routine, std::string_view operation = {});

  /// Stops those of `owner` for which `matches(entry)` holds. One that is running goes on to its next wait.
  template <class Matches>
  void Stop(const Component& owner, Matches matches) {
    for (Entry& entry : _entries) entry.over |= entry.owner.Get() == &owner && matches(entry);
  }

  void Step();

 private:
  void Resume(size_t index);

  std::vector<Entry> _entries;
  uint64_t _started = 0;
};

}  // namespace tresses
