/*
 * Colours the renderers of one hairstyle and controls how much of it shows. Initialize hands them
 * a shared material, whereas reveal and gradient are written to each additional renderer's own
 * material. Reset collects the references that the other methods walk through.
 */
#include "hair/model/hair_base_view.hpp"

namespace tresses {
namespace {

/// At this reveal and below, a style is switched off.
constexpr float kHiddenReveal = 0.05f;

void Paint(Renderer& renderer, const Asset<Material>& material, bool onlyFirstSlot) {
  // A renderer without slots also goes this way, as there would be nothing to fill.
  if (onlyFirstSlot || renderer.materials.empty()) return renderer.SetSharedMaterial(material);
  std::fill(renderer.materials.begin(), renderer.materials.end(), material);
}

}  // namespace

REGISTER_TYPE(HairBaseView);

void HairBaseView::Initialize(const Asset<Material>& material, bool replaceOnlyFirstMaterial) {
  for (const Ref<StrandView>& strand : strands)
    Paint(*strand->meshRenderer, material, replaceOnlyFirstMaterial);
  for (const auto* renderers : {&additionalRenderers, &colorOnlyRenderers}) {
    for (const Ref<Renderer>& renderer : *renderers) Paint(*renderer, material, replaceOnlyFirstMaterial);
  }
}

void HairBaseView::SetRevealAmount(float revealAmount) {
  for (const Ref<Renderer>& renderer : additionalRenderers) {
    // Written to the renderer's own material, so that other users of the same colour keep their
    // reveal.
    Material& material = renderer->OwnMaterial();
    material.SetFloat(kRevealProperty, revealAmount);
    // A hair colour is two-sided for the sake of flat strands. Locks are closed, and culling halves their
    // cost.
    material.state.cull = ECull::Back;
  }
  // The comparison is strict: exactly 0.05 is still hidden.
  gameObjectCached->SetActive(revealAmount > kHiddenReveal);
}

void HairBaseView::ToggleGradient(int value) {
  for (const Ref<Renderer>& renderer : additionalRenderers) {
    renderer->OwnMaterial().SetFloat(kGradientProperty, static_cast<float>(value));
  }
}

void HairBaseView::Reset() {
  transformCached = gameObjectCached = Owner();
  hairCuttingMeshes = Owner().GetAllInChildren<HairCuttingMesh>();
  // Emptied first, so that a repeated Reset lists nothing twice. `colorOnlyRenderers` is left
  // untouched.
  strands.clear();
  additionalRenderers.clear();
  for (const Ref<Renderer>& renderer : Owner().GetAllInChildren<Renderer>()) {
    // A renderer counts as a strand only if the StrandView sits on the same object.
    if (auto* strand = renderer->Owner().Get<StrandView>()) {
      strands.emplace_back(strand);
    } else {
      additionalRenderers.push_back(renderer);
    }
  }
}

}  // namespace tresses
