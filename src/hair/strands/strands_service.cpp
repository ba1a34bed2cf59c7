/*
 * Spawns strands onto the current hair and keeps those it handles in two places: one list for the
 * stage, and one list for each state of the stage. The stage's list serves hiding, removing
 * duplicates and deletion when a state starts; the states' lists serve the announcement, the final
 * look and the clean-up between stages. Deleted strands leave the stage's list at once, while
 * their entries in the states' lists stay and read as none. A stage must have been spawned before
 * a handled strand can be, since that creates the states' lists.
 */
#include <algorithm>
#include <map>

#include "core/timer/timer.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "hair/strands/i_strands_service.hpp"

namespace tresses {
namespace {

constexpr Vec3 kOutOfSight{0, -10, 0};
constexpr size_t kUsualStrandsInStage = 256, kUsualStrandsInState = 64;
/// Seconds, after the config's delay.
constexpr float kFurtherHideDelay = 0.75f;

// Squared, which spares the root. A limit compared with it must be squared too.
float SqrDistance(const StrandView& a, const StrandView& b) {
  return SqrLength(a.transformCached->Position() - b.transformCached->Position());
}

/// The later of two that are equally near; null when all are gone.
const StrandView* Nearest(const StrandList& strands, const StrandView& to) {
  const StrandView* nearest = nullptr;
  for (const Ref<StrandView>& strand : strands) {
    if (strand && (!nearest || SqrDistance(*strand, to) <= SqrDistance(*nearest, to))) nearest = &*strand;
  }
  return nearest;
}

class StrandsService final : public IStrandsService {
 public:
  StrandsService() { _spawnedStrands.reserve(kUsualStrandsInStage); }

  void Construct(StrandsConfig& config, IHairService& hairService, IGameplayStatesService& statesService,
                 IStagesService& stagesService) {
    _config = &config;
    _hairService = &hairService;
    _statesService = &statesService;
    _stagesService = &stagesService;
    stagesService.OnStageSpawned.Add(this, &StrandsService::StartStage);
    hairService.OnHairSpawned.Add(this, &StrandsService::GatherFinalLookStrands);
    statesService.OnStateStarted.Add(this, &StrandsService::DeleteStrandsDueAt);
    statesService.OnStateFinished.Add(this, &StrandsService::AnnounceStrandsOf);
    statesService.OnStateFinished.Add(this, &StrandsService::HideStrandsSoon);
  }

  const StrandList& SpawnedStrands() const override { return _spawnedStrands; }
  const Asset<StrandConfig>& GetStrandConfig(std::string_view id) const override {
    return _config->GetStrand(id);
  }

  StrandView& SpawnStrand(std::string_view id, bool matchBaseMaterial, bool matchBaseColor,
                          bool handledByService) override {
    return SpawnStrand(*GetStrandConfig(id), matchBaseMaterial, matchBaseColor, handledByService);
  }

  StrandView& SpawnStrand(const StrandConfig& config, bool matchBaseMaterial, bool matchBaseColor,
                          bool handledByService) override {
    // Looked up before anything is instantiated, so that a state without a list fails and leaves
    // no stray strand in the scene.
    StrandList* ofState = handledByService ? &StrandsOf(_statesService->CurrentState()) : nullptr;
    StrandView& strand = Instantiate(config.prefab, {kOutOfSight}, &*_hairService->Hair()->transformCached);
    strand.SetUp(config);
    const Asset<Material>& hairMaterial = _hairService->HairColorConfig()->material;
    // The material comes before the colour, which is written into the material that the strand
    // then wears. With both flags off the strand keeps the look from its own config.
    if (matchBaseMaterial) strand.OverrideMaterial(hairMaterial);
    if (matchBaseColor) strand.OverrideBaseColor(hairMaterial->GetColor(kColorProperty));
    // An unhandled strand is in neither list and is not announced, so the service won't hide or
    // delete it by itself; that is left to the caller.
    if (ofState) {
      _spawnedStrands.emplace_back(strand);
      ofState->emplace_back(strand);
      OnStrandSpawned.Raise(strand);
    }
    // Hiding lowers the reveal flag, so it must come first; the other way round the strand would
    // stay hidden. Unhandled strands are wiped in as well.
    if (_config->revealSpawnedStrands) {
      strand.HideInstantly();
      strand.SetIsRevealed(true, true);
    }
    return strand;
  }

  // Taken by value, as the caller may pass an entry of the very list that is erased from here. The
  // event is raised even for a strand that is already gone, so listeners have to check the
  // reference.
  void DeleteStrand(Ref<StrandView> strand) override {
    std::erase(_spawnedStrands, strand);
    OnStrandDeleted.Raise(strand);
    if (strand) Destroy(strand->Owner());
  }

  // The states' lists themselves stay, because SpawnStrand needs them for as long as the stage
  // runs.
  void ClearAllStrands() override {
    ClearSpawnedStrands();
    _finalLookStrands.clear();
  }

  void ApplyLookToFinalStrands() override {
    const auto ktips = _strandsSpawnedInStates.find(EGameplayState::KTipExtension);
    // A stage without the K-tip state leaves the final look as it is. So does one whose K-tips are
    // all gone, as Nearest then gives null.
    if (ktips == _strandsSpawnedInStates.end()) return;
    const Color baseColor = _stagesService->CurrentStage()->hairColor->material->GetColor(kColorProperty);
    for (const Ref<FinalLookStrandView>& look : _finalLookStrands) {
      const StrandView* nearest = look ? Nearest(ktips->second, *look->strandView) : nullptr;
      if (nearest) look->CopyDesignFromStrand(*nearest, baseColor);
    }
  }

  // With a limit of 0.01, strands 0.008 apart count as one place, since 0.000064 is below 0.0001.
  // Of priorities 0 and 1 there, the 0 is deleted; equal priorities both stay, and a rival of
  // priority 0 displaces nobody. As all are chosen first, a strand of priority 2 still displaces a
  // 1 beside it when it must itself give way to a 3.
  void RemoveDuplicateStrands() override {
    const float limit = _config->removeDuplicateStrandsDistance;
    DeleteWhere(_spawnedStrands, [&](const StrandView& strand) {
      return std::any_of(_spawnedStrands.begin(), _spawnedStrands.end(), [&](const Ref<StrandView>& rival) {
        return rival && rival->priority != 0 && strand.priority < rival->priority &&
               SqrDistance(strand, *rival) <= limit * limit;
      });
    });
  }

 private:
  StrandList& StrandsOf(EGameplayState state) {
    const auto found = _strandsSpawnedInStates.find(state);
    if (found == _strandsSpawnedInStates.end())
      Fail("the stage has no state {} to hold strands", EnumName(state));
    return found->second;
  }

  /// All are chosen before the first is deleted.
  template <class Predicate>
  void DeleteWhere(const StrandList& strands, Predicate isDoomed) {
    // DeleteStrand erases from the stage's list, which may be the one being walked, so the chosen
    // strands are copied out first.
    StrandList doomed;
    for (const Ref<StrandView>& strand : strands) {
      if (strand && isDoomed(*strand)) doomed.push_back(strand);
    }
    for (const Ref<StrandView>& strand : doomed) DeleteStrand(strand);
  }

  void ClearSpawnedStrands() {
    for (const EGameplayState state : _config->statesToRemoveAtStageFinished) {
      const auto found = _strandsSpawnedInStates.find(state);
      // The config's states are the same for all stages, so one that this stage lacks is passed
      // over.
      if (found != _strandsSpawnedInStates.end())
        DeleteWhere(found->second, [](const StrandView&) { return true; });
    }
    _spawnedStrands.clear();
  }

  /// The final-look strands are left to the hair's spawn, which may have come first and renews them anyway.
  void StartStage(int, const StageConfig& stage) {
    // Must come before the map is cleared, because the strands to delete are found through it.
    ClearSpawnedStrands();
    _strandsSpawnedInStates.clear();
    for (const EGameplayState state : stage.states) {
      const auto [entry, isNew] = _strandsSpawnedInStates.try_emplace(state);
      if (!isNew) Fail("the stage lists {} twice", EnumName(state));
      entry->second.reserve(kUsualStrandsInState);
    }
  }

  void GatherFinalLookStrands() {
    _finalLookStrands.clear();
    for (const EHairType type : {EHairType::Initial, EHairType::Lifted, EHairType::Final}) {
      for (const Ref<StrandView>& strand : _hairService->Hair()->GetHairStrands(type)) {
        auto* look = strand->Owner().Get<FinalLookStrandView>();
        if (!look) continue;
        _finalLookStrands.emplace_back(look);
        // The same material serves as primary and secondary, so applying the secondary one later
        // changes nothing on these strands.
        strand->SetUp(_config->finalLookStrandMaterial, _config->finalLookStrandMaterial);
      }
    }
  }

  void DeleteStrandsDueAt(EGameplayState state) {
    // None is the default of deleteOnStateStart and means never. Without this return, a start of
    // None would delete the strands that are meant to stay.
    if (state == EGameplayState::None) return;
    DeleteWhere(_spawnedStrands,
                [state](const StrandView& strand) { return strand.deleteOnStateStart == state; });
  }

  void AnnounceStrandsOf(EGameplayState state) { OnStrandsForPhaseDefined.Raise(StrandsOf(state)); }

  void HideStrandsSoon() {
    // With the default delay of 0.5 s the strands start to vanish 1.25 s after the state has
    // finished. The list is read at that moment.
    Timer::Delay(_config->hideStrandsOnLevelEndDelay, *this,
                 [this] { Timer::Delay(kFurtherHideDelay, *this, [this] { HideStrands(); }); });
  }

  void HideStrands() {
    for (const Ref<StrandView>& strand : _spawnedStrands) {
      // This merely starts the wipe: the strands stay in the scene and in the lists until
      // something deletes them.
      if (strand) strand->SetIsRevealed(false, false);
    }
  }

  StrandList _spawnedStrands;
  const StrandsConfig* _config = nullptr;
  IHairService* _hairService = nullptr;
  IGameplayStatesService* _statesService = nullptr;
  IStagesService* _stagesService = nullptr;
  std::map<EGameplayState, StrandList> _strandsSpawnedInStates;
  std::vector<Ref<FinalLookStrandView>> _finalLookStrands;
};

}  // namespace

void StrandsInstaller::InstallBindings(Container& container) {
  // Builds the index by id before the service can ask for a strand.
  config->Initialize();
  container.BindInstance(*config);
  container.Bind<IStrandsService, StrandsService>();
}

}  // namespace tresses
