#pragma once

#include <optional>

#include "platform/scene/scene_object.hpp"

namespace tresses {

/// Where a person would tap `button`: none unless it is plain to see, usable and not covered.
std::optional<Vec2> Offered(const SceneObject& button);

}  // namespace tresses
