/*
 * Spawns a fan of visible strands along a path and steers each tip to a weighted blend of the tips
 * of a few guiding strands. SetPathView starts it: the guides are collected and given their
 * targets, then the fan is spawned with a fixed row of weights per strand. After that, OnFrame
 * reads the guides and passes the blends on. Strand i and weight row i belong together, so both
 * lists are cleared and filled in step.
 */
#include "minigames/styling/extendable_strands/extendable_strands_view.hpp"

#include "flow/stages/i_stages_service.hpp"
#include "hair/strands/i_strands_service.hpp"
#include "platform/core/random.hpp"

namespace tresses {
namespace {

constexpr int kSegments = 10;
constexpr int kStrandTypes = 4;

}  // namespace

REGISTER_TYPE(WigMasterStrandConfig);
REGISTER_TYPE(ExtandableStrandsView);

void ExtandableStrandsView::Construct(IStrandsService& strandsService, IStagesService& stagesService) {
  _strandsService = &strandsService;
  _stagesService = &stagesService;
}

void ExtandableStrandsView::SetPathView(ExtandableStrandsSpawnPathView& pathView) {
  SetupLevel(*strandConfig);
  // Spawning takes positions and rotations from this path, so it has to be set first.
  _spawnPathView = pathView;
  SpawnHairStrandsForLevel(areStrandsLooped);
}

void ExtandableStrandsView::SetupLevel(const WigMasterStrandConfig& config) {
  _strandComponents = Owner().GetAllInChildren<WigMasterStrand>(EInclude::InactiveToo);
  CurrentTargetPositions.clear();
  for (const auto& strand : _strandComponents)
    CurrentTargetPositions.push_back(strand->tipTransform->Position());
  referenceProgress = config.strandTargets;
  // Check asks for a target per guide because at() throws when the list is shorter.
  for (size_t i = 0; i < _strandComponents.size(); ++i)
    _strandComponents[i]->Setup(unselectedColor, selectedColor, matchColor, referenceProgress.at(i));
}

void ExtandableStrandsView::SpawnHairStrandsForLevel(bool asLooped) {
  _spawnedExtandableStrands.clear();
  _strandsInfluence.clear();
  for (int i = 0; i < spawnAmount; ++i) {
    const std::string& id = _stagesService->CurrentStage()->wigMasterStrandId;
    SceneObject& strand = _strandsService->SpawnStrand(id, true, true, true).Owner();
    const float progress = ShareAlong(i, spawnAmount);
    strand.SetPosition(_spawnPathView->GetPositionForPathProgress(progress));
    strand.SetRotation(_spawnPathView->GetRotationForPathProgress(progress));
    _spawnedExtandableStrands.emplace_back(strand.Require<ExtandableStrandView>());
    _strandsInfluence.push_back(InfluenceOn(i, spawnAmount, logicStrandsAmount, asLooped));
  }
  for (const auto& strand : _spawnedExtandableStrands)
    strand->Initialize(kSegments, Random::Range(0, kStrandTypes));
}

void ExtandableStrandsView::HideAllMoveNodes() {
  for (const auto& node : _moveNodes) node->Hide();
}

// A strand takes from at most two neighbouring stops, by closeness. With 4 logic strands and no
// loop, place 1.25 gives the weights 0, 0.75, 0.25 and 0. A loop has 5 stops, so place 3.5 gives
// half to strand 3 and half to stop 4, which wraps round to strand 0.
std::vector<float> ExtandableStrandsView::InfluenceOn(int index, int count, int logicStrands, bool looped) {
  // A loop has one more stop, which is the first logic strand again.
  const int stops = logicStrands + (looped ? 1 : 0);
  const float place = ShareAlong(index, count) * static_cast<float>(stops - 1);
  std::vector<float> weights(logicStrands);
  for (int stop = 0; stop < stops; ++stop)
    weights[stop % logicStrands] += 1 - std::min(std::abs(place - static_cast<float>(stop)), 1.0f);
  return weights;
}

void ExtandableStrandsView::Check(const Checker& check) const {
  const size_t guides = Owner().GetAllInChildren<WigMasterStrand>(EInclude::InactiveToo).size();
  // OnFrame looks up one tip for each weight, so there may not be more weights than guides. Guides
  // beyond the amount steer nothing.
  check.That(logicStrandsAmount >= 1 && static_cast<size_t>(logicStrandsAmount) <= guides,
             "logicStrandsAmount", "must be from 1 to the number of logic strands below");
  check.That(strandConfig->strandTargets.size() >= guides, "strandConfig",
             "needs a target for each logic strand");
}

void ExtandableStrandsView::OnFrame() {
  // The tips are read before the blending that uses them. Weights of 0.75 and 0.25 on tips at x 0
  // and x 4 put the strand's target at x 1.
  for (size_t k = 0; k < _strandComponents.size(); ++k)
    CurrentTargetPositions[k] = _strandComponents[k]->tipTransform->Position();
  for (size_t i = 0; i < _spawnedExtandableStrands.size(); ++i) {
    if (!_spawnedExtandableStrands[i]) continue;  // the strands go with the customer
    Vec3 tip = kZero;
    for (size_t k = 0; k < _strandsInfluence[i].size(); ++k)
      tip += CurrentTargetPositions.at(k) * _strandsInfluence[i][k];
    _spawnedExtandableStrands[i]->UpdateTipPosition(tip);
  }
}

}  // namespace tresses
