/*
 * Simulates strands in fixed lists: those that collide are stepped at each `Solve`, the others in
 * a rotating window that caps the cost. `HairSolver` takes the strands already on the hair, then
 * follows the strand service's events to add and remove more. `SingleStrandSolver` instead owns
 * one strand and steps it in its own fixed step.
 */
#include "hair/physics/hair_solver.hpp"

#include "hair/model/hair_view.hpp"

namespace tresses {
namespace {

constexpr size_t kUsualMostStrands = 256;

}  // namespace

REGISTER_TYPE(HairSolver);
REGISTER_TYPE(SingleStrandSolver);

void HairSolver::Initialize(IStrandsService& strandService, const HairView& preSpawnedHair) {
  // On a repeated call the old subscriptions must go, or a strand defined later would be taken on
  // twice.
  if (_strandService) {
    _strandService->OnStrandsForPhaseDefined.RemoveAll(this);
    _strandService->OnStrandDeleted.RemoveAll(this);
  }
  _strandService = &strandService;
  for (std::vector<HairStrandData>* list : {&_strands, &_colliders}) {
    list->clear();
    list->reserve(kUsualMostStrands);
  }
  _currentStartingIndex = 0;
  for (const EHairType type : {EHairType::Initial, EHairType::Lifted, EHairType::Final})
    AddStrands(preSpawnedHair.GetHairStrands(type));
  strandService.OnStrandsForPhaseDefined.Add(this, &HairSolver::AddStrands);
  strandService.OnStrandDeleted.Add(this, &HairSolver::RemoveStrand);
}

// Strands without a path or physics are passed over. `useCollisions` is read only here, so
// changing it later does not move a strand to the other list.
void HairSolver::AddStrands(const StrandList& strands) {
  for (const Ref<StrandView>& strand : strands) {
    if (!strand || !strand->pathController || !strand->usePhysics) continue;
    (strand->useCollisions ? _colliders : _strands)
        .push_back(HairStrandData::From(*strand, *strand->pathController, *_config, Owner()));
  }
}

void HairSolver::RemoveStrand(Ref<StrandView> strand) {
  // From both lists: its `useCollisions` may have changed since it was taken on.
  for (std::vector<HairStrandData>* list : {&_strands, &_colliders})
    std::erase_if(*list, [&](const HairStrandData& data) { return data.strandView == strand; });
}

void HairSolver::Solve() {
  const HairSolverConfig& config = *_config;
  if (!config.usePhysics) return;
  // A strand can also go without the service's word, along with what it hangs from.
  for (std::vector<HairStrandData>* list : {&_strands, &_colliders})
    std::erase_if(*list, [](const HairStrandData& data) { return !data.pathController; });

  for (HairStrandData& strand : NextWindow()) strand.Simulate(config, Owner());
  for (HairStrandData& strand : _colliders) strand.Simulate(config, Owner());
}

// With 10 strands and a limit of 4, successive steps cover 0 to 3, 4 to 7, then 8 and 9, and start
// over. A negative limit covers all of them in each step.
std::span<HairStrandData> HairSolver::NextWindow() {
  const int limit = _config->physicsStrandsAmountCheckLimit;
  if (limit < 0) return _strands;
  const size_t count = _strands.size(), end = _currentStartingIndex + limit;
  // Strands may have been removed since the last step, so the saved index can lie past the end;
  // clamping it yields an empty window instead of a bad range.
  const size_t start = std::min(_currentStartingIndex, count);
  _currentStartingIndex = count < end ? 0 : end;
  return Strands().subspan(start, std::min(end, count) - start);
}

void SingleStrandSolver::Check(const Checker& check) const {
  check.That(Owner().Get<StrandView>() && Owner().Get<BezierPathController>(), "",
             "needs a StrandView and a BezierPathController beside it");
}

void SingleStrandSolver::OnCreated() {
  _bezierController = Owner().Require<BezierPathController>();
  // The particles are made once, here, so the path needs its anchors by now. Anchors that appear
  // later get no particle, which the check in `OnFixedStep` reports.
  strand = HairStrandData::From(Owner().Require<StrandView>(), *_bezierController, *_config, Owner());
}

void SingleStrandSolver::OnFixedStep() {
  strand.value().Simulate(*_config, Owner());
  if (_bezierController->anchorPoints.size() == strand->particles.size()) return;
  Log::Error(
      "The anchors count dosent match the solver particles count, this might indicated a problem in the "
      "script execution order, make sure BezierPathController is executing befor the default execution time");
}

}  // namespace tresses
