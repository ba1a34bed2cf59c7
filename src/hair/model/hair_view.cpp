/*
 * Spawns the three hairstyles together and afterwards only changes how far each is revealed, so
 * switching style creates nothing. `Initialize` has to run first, because the style lookups go
 * through the map that it fills and fail on a missing entry. Recolouring and hiding the front act
 * on the final style's renderer list alone. Sway requests are passed on to a controller that the
 * hair may lack.
 */
#include "hair/model/hair_view.hpp"

#include "hair/painting/vertex_painting.hpp"
#include "hair/sway/hair_displacement_controller.hpp"

namespace tresses {

REGISTER_TYPE(HairSpawnPoint);
REGISTER_TYPE(HairView);

void HairView::Initialize(const HairConfig& hairConfig, const HairTyingConfig& /*tyingConfig*/,
                          const HairBaseConfig& staringHairConfig, const HairBaseConfig& liftedHairConfig,
                          const HairBaseConfig& finalHairConfig, const HairColorConfig& hairColor) {
  const auto add = [&](EHairType type, const HairBaseConfig& style) {
    HairBaseView& view = Instantiate(style.prefab, transformCached.Get());
    _hairBases[type] = view;
    view.Initialize(hairColor.material, style.replaceOnlyFirstMaterial);
    // Drops whatever offset the instance came with, so that the three styles share one origin and
    // line up while they blend.
    view.transformCached->SetLocalPosition(kZero);
  };
  add(EHairType::Initial, staringHairConfig);
  add(EHairType::Lifted, liftedHairConfig);
  add(EHairType::Final, finalHairConfig);

  // Looks inside the final style, so it has to follow the `add` calls: before them `GetHairView`
  // would fail.
  vertexPainting = GetHairView(EHairType::Final).Owner().GetInChildren<VertexPeinting>();
  _displacementController = Owner().Get<HairDisplacementController>();
  if (_displacementController) _displacementController->Initialize(hairConfig);
  UpdateHairRevealAmount(1, 0, 0);
}

HairBaseView& HairView::GetHairView(EHairType type) const {
  const auto found = _hairBases.find(type);
  if (found == _hairBases.end()) Fail("the hair has no style of the type {}", EnumName(type));
  return *found->second;
}

// Hands out the style's own list, not a copy: a caller that edits it changes what recolouring and
// `HideFrontHair` work on.
std::vector<Ref<Renderer>>& HairView::GetHairRenderers(EHairType type) const {
  return GetHairView(type).additionalRenderers;
}

void HairView::UpdateHairRevealAmount(float initialReveal, float liftedReveal, float finalReveal) {
  GetHairView(EHairType::Initial).SetRevealAmount(initialReveal);
  GetHairView(EHairType::Lifted).SetRevealAmount(liftedReveal);
  GetHairView(EHairType::Final).SetRevealAmount(finalReveal);
}

void HairView::ChangeFinalHairColor(const HairColorConfig& colorConfig) {
  for (const Ref<Renderer>& renderer : GetHairRenderers(EHairType::Final)) {
    renderer->SetSharedMaterial(colorConfig.material);
  }
}

void HairView::HideFrontHair() {
  const std::vector<Ref<Renderer>>& renderers = GetHairRenderers(EHairType::Final);
  // Index 1 is taken as the front, so a style with a single renderer fails here instead of being
  // read past its end.
  if (renderers.size() < 2) Fail("the final hairstyle has no front to hide");
  renderers[1]->SetEnabled(false);
}

void HairView::ToggleDisplacement(bool isDisplacing, float timeLimit) {
  if (!_displacementController) return;
  if (isDisplacing) {
    _displacementController->EnableDisplacement(timeLimit);
  } else {
    _displacementController->DisableDisplacement();
  }
}

void HairView::RefreshPhysicalMaterials() {
  if (_displacementController) _displacementController->RefreshControlledRenderers();
}

void HairView::PushPhysics(float force, float time, float delay) {
  if (_displacementController) _displacementController->AddForce(force, time, delay);
}

}  // namespace tresses
