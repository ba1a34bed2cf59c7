#pragma once

#include "platform/content/json.hpp"

namespace tresses {

/// Shows a field's value with the widget that suits its form; true when it was changed.
bool EditValue(const std::string& label, Json& value);

}  // namespace tresses
