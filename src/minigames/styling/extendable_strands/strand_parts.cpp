/*
 * Implements the parts of the fan: a visible strand whose tip eases after a target, the path that
 * places the roots, and a guide that compares its length with the wanted one. The visible strand's
 * tip stays put until UpdateTipPosition has given it a target, and the guide is judged each frame
 * against what Setup stored.
 */
#include "minigames/styling/extendable_strands/strand_parts.hpp"

namespace tresses {
namespace {

constexpr float kTolerancePercent = 5;

}  // namespace

REGISTER_TYPE(ExtandableStrandView);
REGISTER_TYPE(ExtandableStrandsSpawnPathView);
REGISTER_TYPE(WigMasterStrand);

void ExtandableStrandView::Initialize(int segmentsAmount, int strandTypeIndex) {
  _meshGenerator->segmentResulotion = segmentsAmount;
  _meshGenerator->SetUVAtlasPosition(strandTypeIndex);
}

void ExtandableStrandView::Reset() {
  strand = Owner().Get<StrandView>();
  _meshGenerator = Owner().Get<BezierMeshGenerator>();
}

void ExtandableStrandView::OnFrame() {
  if (!_targetTipPosition) return;
  _tipTransform->SetPosition(Approach(_tipTransform->Position(), *_targetTipPosition, _lerpSpeed));
}

template <class Value>
Value ExtandableStrandsSpawnPathView::Sample(float progress, Value (Transform::*get)() const) const {
  // With 5 points, progress 0.6 is place 2.4, so the result lies 0.4 of the way from point 2 to
  // point 3. At progress 1 both indices are the last point, which keeps at() in range. An empty
  // path has no valid index, which is why Check forbids it.
  const float place = static_cast<float>(pathPoints.size() - 1) * Clamp01(progress);
  const SceneObject& before = *pathPoints.at(static_cast<size_t>(place));
  const SceneObject& after = *pathPoints.at(static_cast<size_t>(std::ceil(place)));
  return Lerp((before.*get)(), (after.*get)(), place - std::floor(place));
}

Vec3 ExtandableStrandsSpawnPathView::GetPositionForPathProgress(float progress) const {
  return Sample(progress, &Transform::Position);
}

Quat ExtandableStrandsSpawnPathView::GetRotationForPathProgress(float progress) const {
  return Sample(progress, &Transform::Rotation);
}

void ExtandableStrandsSpawnPathView::Reset() {
  pathPoints.clear();
  // The order of the children becomes the order along the path.
  for (const auto& child : Owner().Children()) pathPoints.emplace_back(*child);
}

void ExtandableStrandsSpawnPathView::Check(const Checker& check) const {
  check.That(!pathPoints.empty(), "pathPoints", "must not be empty");
}

void WigMasterStrand::Setup(Color unselected, Color selected, Color match, float target) {
  unselectedColor = unselected;
  selectedColor = selected;
  matchColor = match;
  targetReference = target;
  // This holds a length: a target of 2 allows a gap of 0.1, so a scale of 1.95 matches and 1.8
  // does not.
  percentage = target * kTolerancePercent / 100;
}

void WigMasterStrand::OnFrame() {
  currProgress = Owner().LocalScale().y;
  diff = std::abs(targetReference - currProgress);
  percentage >= diff ? IsMatched() : IsNotMatched();
}

void WigMasterStrand::Show(int satisfied, Color color) {
  isTargetSatisfied = satisfied;
  moveObjectRenderer->OwnMaterial().SetColor(kColorProperty, color);
}

}  // namespace tresses
