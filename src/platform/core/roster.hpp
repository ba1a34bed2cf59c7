#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/ref.hpp"
#include "platform/core/scoped.hpp"

namespace tresses {

/// The components of one kind that a system works on, in the order in which they joined. They join when
/// enabled and leave when disabled, which they may do while the roster is being walked.
template <class T>
class Roster {
 public:
  static void Join(T& member) {
    Sweep();
    _members.emplace_back(member);
  }

  static void Leave(const T& member) {
    for (Ref<T>& entry : _members) {
      if (entry.Get() == &member) entry = nullptr;
    }
  }

  /// How many members there may be before the next to join makes the roster grow.
  static size_t Room() { return _members.capacity(); }

  /// Members that join meanwhile wait for the next walk.
  template <class Visit>
  static void ForEach(Visit&& visit) {
    Sweep();
    const Scoped walking(_walking, true);
    for (size_t i = 0, count = _members.size(); i < count; ++i) {
      if (T* member = _members[i].Get()) visit(*member);
    }
  }

 private:
  static void Sweep() {
    if (!_walking) std::erase_if(_members, [](const Ref<T>& entry) { return !entry; });
  }

  static inline std::vector<Ref<T>> _members;
  static inline bool _walking = false;
};

}  // namespace tresses
