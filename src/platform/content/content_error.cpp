/*
 * Composes the one-line text of content errors and the places that checks report, with nested
 * fields joined by dots.
 */
#include "platform/content/content_error.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace tresses {
namespace {

// A reason may come from another library's exception and span several lines.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// "a" and "b" give "a.b"; when either is empty there is no dot.
std::string FieldPath(std::string_view outer, std::string_view field) {
  return fmt::format("{}{}{}", outer, outer.empty() || field.empty() ? "" : ".", field);
}

}  // namespace

ContentError::ContentError(std::string_view file, std::string_view field, std::string_view reason)
    : std::runtime_error(OneLine(fmt::format("{}: {}{}{}", file, field, field.empty() ? "" : ": ", reason))) {
}

void Checker::That(bool holds, std::string_view field, std::string_view reason) const {
  if (!holds) throw ContentError(_file, FieldPath(_field, field), reason);
}

std::string Checker::Where(std::string_view field) const {
  return fmt::format("{}: {}", _file, FieldPath(_field, field));
}

}  // namespace tresses
