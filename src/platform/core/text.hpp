#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace tresses {

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

/// "true" or "false" in any letter case, with any blanks around it.
std::optional<bool> ParseBool(std::string_view text);

/// A whole decimal number and nothing else.
std::optional<int> ParseInt(std::string_view text);

/// A finite decimal number with a point, whatever the locale, and nothing else.
std::optional<float> ParseFloat(std::string_view text);

/// A size in pixels such as "540x960", from 1 to 8192 each way.
std::optional<glm::ivec2> ParseSize(std::string_view text);

}  // namespace tresses
