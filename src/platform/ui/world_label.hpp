#pragma once

#include "platform/ui/text/text.hpp"

namespace tresses {

/// Text in the scene, in its object's xy plane. It reads rightly when one looks along the object's z.
/// Its `size` is in metres.
class WorldLabel final : public Text {
 public:
  /// The rectangle around the object's origin that confines it, in metres; 0 leaves an axis free.
  Vec2 extent{0};

  WorldLabel() { size = 0.2f; }

  REFLECT_DERIVED(WorldLabel, Text, extent)
};

}  // namespace tresses
