/*
 * Dresses one strand and wipes it in or out through its mesh renderer. Callers swap the material,
 * write a colour or set the reveal flag; StepReveal then moves the amount towards that flag frame
 * by frame. Colours go into the material that the renderer holds at that moment, so a swap has to
 * come before them.
 */
#include "hair/strands/strand_view.hpp"

#include "hair/model/hair_base_view.hpp"
#include "hair/strands/strands_config.hpp"

namespace tresses {
namespace {

const PropertyId kRootColor = "_ColrorBot";
constexpr float kRevealSpeed = 3;  ///< per second

}  // namespace

REGISTER_TYPE(StrandView);
REGISTER_TYPE(FinalLookStrandView);

void StrandView::SetUp(const StrandConfig& config) { SetUp(config.material, config.secondaryMaterial); }

void StrandView::SetUp(Asset<Material> primaryMaterial, const Asset<Material>& secondaryMaterial) {
  OverrideMaterial(std::move(primaryMaterial));
  _secondayMaterial = secondaryMaterial;
}

void StrandView::OverrideMaterial(Asset<Material> material) {
  meshRenderer->SetSharedMaterial(std::move(material));
}

void StrandView::ApplySecondaryMaterial() {
  if (_secondayMaterial) OverrideMaterial(_secondayMaterial);
}

void StrandView::OverrideBaseColor(Color customColor) {
  meshRenderer->OwnMaterial().SetColor(kColorProperty, customColor);
}

void StrandView::OverrideLeftColor(Color color) {
  if (isOnLeft) OverrideBaseColor(color);
}

void StrandView::OverrideRightColor(Color color) {
  if (!isOnLeft) OverrideBaseColor(color);
}

void StrandView::SetIsRevealed(bool isReveled, bool direction) {
  _isRevealed = isReveled;
  meshRenderer->OwnMaterial().SetFloat(kSwitchDirProperty, direction ? 1 : 0);
}

void StrandView::HideInstantly() {
  // The flag must be down before the step, which then subtracts from 0 and is clamped there. Were
  // it still up, the step would add a frame's worth of reveal.
  _revealAmount = 0;
  _isRevealed = false;
  StepReveal();
}

void StrandView::SetStitchState(bool state) {
  if (!state) Owner().SetActive(false);
}

void StrandView::Reset() {
  const SceneObject& root = Owner();
  transformCached = Owner();
  tipTransform = root.Children().empty() ? nullptr : root.Children().back().get();
  meshRenderer = root.GetInChildren<MeshRenderer>();
  pathController = root.Get<BezierPathController>();
  vertexPaintCollider = Ref<Collider>(root.Get<Collider>());
}

void StrandView::StepReveal() {
  // A frame of 0.02 s moves the amount by 0.06. It is written even when it stands still, so a
  // material that was just swapped in gets it too.
  _revealAmount = Clamp01(_revealAmount + Time::Delta() * (_isRevealed ? kRevealSpeed : -kRevealSpeed));
  meshRenderer->OwnMaterial().SetFloat(kRevealProperty, _revealAmount);
}

void FinalLookStrandView::CopyDesignFromStrand(const StrandView& strand, Color baseColor) {
  strandView->OverrideMaterial(strand.meshRenderer->SharedMaterial());
  strandView->meshRenderer->OwnMaterial().SetColor(kRootColor, baseColor);
}

}  // namespace tresses
