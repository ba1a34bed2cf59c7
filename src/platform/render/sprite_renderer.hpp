#pragma once

#include "platform/render/renderer.hpp"

namespace tresses {

/// A picture in the world, in its object's x-y plane. It reads the right way round from the -z side, and
/// shows from both. Without a material it takes `kDefaultMaterial`.
class SpriteRenderer final : public Renderer {
 public:
  static constexpr std::string_view kDefaultMaterial = "materials/sprite.json";

  Optional<Asset<Texture>> sprite;
  Color color = kWhite;
  /// The picture keeps its proportions and is as large as fits into this, in metres.
  Vec2 size{1, 1};
  /// The point of the picture that lies at the object: (0, 0) is its lower left, (1, 1) its upper right.
  Vec2 pivot{0.5f, 0.5f};

  Geometry GeometryFor(const Camera& camera) override;

  REFLECT_DERIVED(SpriteRenderer, Renderer, sprite, color, size, pivot)

 private:
  void OnCreated() override;

  Mesh _quad{"Sprite"};
  PropertyBlock _overrides;
};

}  // namespace tresses
