#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tresses {

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

/// "true" or "false" in any letter case, with any blanks around it.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace tresses
