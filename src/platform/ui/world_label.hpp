#pragma once

#include "platform/render/renderer.hpp"
#include "platform/ui/text/text.hpp"

namespace tresses {

/// Text in the scene, in its object's x-y plane. It reads the right way round from the -z side.
/// Its `size` is in metres.
class WorldLabel final : public Text {
 public:
  /// The rectangle around the object's origin that confines it, in metres; 0 leaves an axis free.
  Vec2 extent{0};

  WorldLabel() { size = 0.2f; }

  /// One rectangle, which shows one distance field of the whole text.
  Geometry CurrentGeometry();

  REFLECT_DERIVED(WorldLabel, Text, extent)

 private:
  void OnCreated() override;
  void Compose(std::span<const TextLayout::Character> characters, float em);

  Mesh _quad{"WorldLabel"};
  Asset<Texture> _field;
  PropertyBlock _overrides;
  std::pair<int, size_t> _composed;  ///< the layout's version, and how many characters show
};

}  // namespace tresses
