#pragma once

#include "platform/content/json.hpp"

namespace tresses {

bool IsSame(const Json& a, const Json& b);

/// The JSON document `text`, changed to say `value`. Whatever it says already keeps its every byte.
std::string RewriteJson(std::string_view text, const Json& value);

}  // namespace tresses
