#pragma once

#include <type_traits>
#include <utility>

namespace tresses {

/// Gives a variable another value until the end of the scope, however the scope is left.
template <class T>
class Scoped {
 public:
  Scoped(T& variable, std::type_identity_t<T> value)
      : _variable(variable), _before(std::exchange(variable, value)) {}
  ~Scoped() { _variable = _before; }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

 private:
  T& _variable;
  T _before;
};

}  // namespace tresses
