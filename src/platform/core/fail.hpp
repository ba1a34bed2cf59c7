#pragma once

#include <string>
#include <typeinfo>

#include <fmt/core.h>

namespace tresses {

[[noreturn]] void FailWith(fmt::string_view format, fmt::format_args args);

/// Gives up on the current step or handler. The engine logs the text as an error and the frame goes on.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  FailWith(format, fmt::make_format_args(args...));
}

/// A type's name as the source spells it, for messages.
std::string NameOf(const std::type_info& type);

}  // namespace tresses
