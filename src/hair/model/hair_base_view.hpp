#pragma once

#include <vector>

#include "hair/cutting/hair_cutting_mesh.hpp"
#include "hair/strands/strand_view.hpp"
#include "platform/render/renderer.hpp"

namespace tresses {

/// How much of a mesh of hair shows, from 0 to 1.
inline const PropertyId kRevealProperty = "_RevealObject";
inline const PropertyId kGradientProperty = "_Gradient";
/// 1 shows the K-tip colours that are painted into the vertices.
inline const PropertyId kUseKtipsProperty = "_UseKtips";

/// The root of one hairstyle.
class HairBaseView final : public Component {
 public:
  Ref<SceneObject> transformCached;
  Ref<SceneObject> gameObjectCached;
  /// These take the colour, and reveal themselves.
  std::vector<Ref<StrandView>> strands;
  /// These carry the reveal.
  std::vector<Ref<Renderer>> additionalRenderers;
  /// These take the colour, and show whenever the style does.
  std::vector<Ref<Renderer>> colorOnlyRenderers;
  /// What the scissors can shorten.
  std::vector<Ref<HairCuttingMesh>> hairCuttingMeshes;

  void Initialize(const Asset<Material>& material, bool replaceOnlyFirstMaterial);
  /// From 0 to 1. A style that is all but hidden is switched off.
  void SetRevealAmount(float revealAmount);
  void ToggleGradient(int value);

  /// For authoring: fills the references from the objects below.
  void Reset();

  REFLECT(HairBaseView, transformCached, gameObjectCached, strands, additionalRenderers, colorOnlyRenderers,
          hairCuttingMeshes, Reset)
};

}  // namespace tresses
