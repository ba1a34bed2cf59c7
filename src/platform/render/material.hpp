#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/shader.hpp"

namespace tresses {

/// `Alpha` and `Additive` take straight alpha from the shader, `Premultiplied` takes colour times alpha.
REFLECTED_ENUM(EBlend, Opaque, Alpha, Premultiplied, Additive, Multiply)
/// Which faces are left out.
REFLECTED_ENUM(ECull, Back, Front, None)
REFLECTED_ENUM(EWrap, Clamp, Repeat)

struct RenderState {
  EBlend blend = EBlend::Opaque;
  ECull cull = ECull::Back;
  bool depthTest = true;
  std::optional<bool> depthWrite;  ///< unless given, only what is opaque writes depth
  bool alphaToCoverage = false;

  bool WritesDepth() const { return depthWrite.value_or(blend == EBlend::Opaque); }

  friend bool operator==(const RenderState&, const RenderState&) = default;
  REFLECT(RenderState, blend, cull, depthTest, depthWrite, alphaToCoverage)
};

/// A shader with values for its properties. A property that is not set takes the global value, or else the
/// shader's default.
class Material final : public Config, public PropertyBlock {
 public:
  Asset<Shader> shader;
  std::vector<std::string> defines;  ///< "NAME" or "NAME value"
  RenderState state;
  EWrap wrap = EWrap::Clamp;  ///< of all its textures
  /// What is opaque is drawn before what blends. Within each, a higher order is drawn later.
  int order = 0;

  /// A material of its own with the same values; later writes to either do not reach the other.
  Asset<Material> Copy() const;

  void Check(const Checker& check) const override;

  REFLECT_DERIVED(Material, PropertyBlock, shader, defines, state, wrap, order)

 private:
  friend class Renderer;

  const PropertyValue* Fallback(PropertyId id) const override;

  Handle _owner;  ///< the renderer whose own copy this is
};

}  // namespace tresses
