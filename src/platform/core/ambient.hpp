#pragma once

#include "platform/core/fail.hpp"

namespace tresses {

/// A system of the running engine that any code can reach. Its static members are for the game; the
/// others are for the engine and the host. One engine runs at a time, so there is at most one of each.
template <class System>
class Ambient {
 public:
  static System& Get() {
    if (!_current) Fail("there is no {}: no engine is running", NameOf(typeid(System)));
    return *static_cast<System*>(_current);
  }

  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

 protected:
  Ambient() {
    if (_current) Fail("there is a {} already: one engine runs at a time", NameOf(typeid(System)));
    _current = this;
  }
  ~Ambient() { _current = nullptr; }

 private:
  static inline Ambient* _current = nullptr;
};

}  // namespace tresses
