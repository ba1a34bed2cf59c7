#pragma once

#include <cstddef>
#include <cstdint>

namespace tresses {

/// Names an object without keeping it alive. It stays safe to ask about for ever.
struct Handle {
  uint32_t slot = 0;
  uint32_t generation = 0;  ///< 0 names nothing

  bool IsAlive() const { return generation != 0 && _generations[slot] == generation; }
  friend bool operator==(Handle, Handle) = default;

 private:
  friend class Object;
  static inline const uint32_t* _generations = nullptr;
};

/// Anything that can be referred to weakly or own event handlers: scene objects, components, services,
/// assets.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle GetHandle() const { return _handle; }

  /// How many objects the process holds, for finding leaks.
  static size_t LiveCount();
  /// How many objects the process has ever made: a frame that makes none should allocate nothing.
  static uint64_t CreatedCount();

 private:
  Handle _handle;
};

}  // namespace tresses
