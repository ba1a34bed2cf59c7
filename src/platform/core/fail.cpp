/*
 * Throws formatted errors and gives types the short names used in messages and as registry keys.
 */
#include "platform/core/fail.hpp"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

namespace tresses {

void FailWith(fmt::string_view format, fmt::format_args args) {
  throw std::runtime_error(fmt::vformat(format, args));
}

std::string NameOf(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free; it returns null on failure.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first '<' spares scopes inside template arguments: a::B<c::D> becomes
  // B<c::D>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace tresses
