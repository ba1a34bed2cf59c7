#pragma once

#include <concepts>
#include <type_traits>

#include "platform/core/object.hpp"

namespace tresses {

[[noreturn]] void FailOnEmptyRef(bool wasSet);

/// A weak reference to an object, or to an interface of one. It reads as none once the object is
/// destroyed, and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : _pointer(object), _handle(object ? HandleOf(*object) : Handle{}) {}
  template <std::derived_from<T> U>
  Ref(U& object) : Ref(&object) {}
  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  /// The object, or null. Do not keep the pointer beyond the frame.
  T* Get() const { return _handle.IsAlive() ? _pointer : nullptr; }
  explicit operator bool() const { return _handle.IsAlive(); }

  T& operator*() const {
    if (!_handle.IsAlive()) FailOnEmptyRef(_pointer != nullptr);
    return *_pointer;  // NOLINT(clang-analyzer-cplusplus.NewDelete): the handle dies with the object
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  static Handle HandleOf(U& object) {
    if constexpr (std::is_base_of_v<Object, U>) {
      return object.GetHandle();
    } else {
      return dynamic_cast<const Object&>(object).GetHandle();
    }
  }

  T* _pointer = nullptr;
  Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace tresses
