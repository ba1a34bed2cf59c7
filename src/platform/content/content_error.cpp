#include "platform/content/content_error.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace tresses {
namespace {

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

ContentError::ContentError(std::string_view file, std::string_view field, std::string_view reason)
    : std::runtime_error(OneLine(fmt::format("{}: {}{}{}", file, field, field.empty() ? "" : ": ", reason))) {
}

void Checker::That(bool holds, std::string_view field, std::string_view reason) const {
  if (holds) return;
  throw ContentError(_file, fmt::format("{}{}{}", _field, _field.empty() || field.empty() ? "" : ".", field),
                     reason);
}

}  // namespace tresses
