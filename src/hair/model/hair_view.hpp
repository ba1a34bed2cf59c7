#pragma once

#include <map>

#include "hair/model/hair_base_view.hpp"
#include "hair/model/hair_config.hpp"

namespace tresses {

class HairDisplacementController;
class VertexPeinting;
struct HairTyingConfig;

/// Marks where a customer's hair and accessories hang: the centre of her head.
class HairSpawnPoint final : public Component {
 public:
  Ref<SceneObject> transformCached;

  void Reset() { transformCached = Owner(); }

  REFLECT(HairSpawnPoint, transformCached, Reset)
};

/// A customer's hair: all three styles at once, blended by how far each is revealed.
class HairView final : public Component {
 public:
  Ref<SceneObject> transformCached;
  /// The final style's, if it has one.
  Ref<VertexPeinting> vertexPainting;

  /// Leaves only the initial style showing.
  void Initialize(const HairConfig& hairConfig, const HairTyingConfig& tyingConfig,
                  const HairBaseConfig& staringHairConfig, const HairBaseConfig& liftedHairConfig,
                  const HairBaseConfig& finalHairConfig, const HairColorConfig& hairColor);

  HairBaseView& GetHairView(EHairType type) const;
  std::vector<Ref<Renderer>>& GetHairRenderers(EHairType type) const;
  std::vector<Ref<StrandView>>& GetHairStrands(EHairType type) const { return GetHairView(type).strands; }

  void UpdateHairRevealAmount(float initialReveal, float liftedReveal, float finalReveal);
  void ChangeFinalHairColor(const HairColorConfig& colorConfig);
  /// Hides the final style's second renderer.
  void HideFrontHair();

  /// These do nothing on hair that cannot sway. Times are seconds.
  void ToggleDisplacement(bool isDisplacing, float timeLimit);
  void RefreshPhysicalMaterials();
  void PushPhysics(float force, float time, float delay);

  void Reset() { transformCached = Owner(); }

  REFLECT(HairView, transformCached, Reset)

 private:
  std::map<EHairType, Ref<HairBaseView>> _hairBases;
  Ref<HairDisplacementController> _displacementController;
};

}  // namespace tresses
