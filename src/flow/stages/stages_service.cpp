#include <limits>

#include "core/frame_tick/player_loop.hpp"
#include "core/timer/timer.hpp"
#include "flow/fade/fade_in_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stages/stages_installer.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "platform/content/content.hpp"
#include "platform/host/application.hpp"
#include "platform/render/residency.hpp"
#include "platform/sdk/publisher_sdk.hpp"
#include "platform/store/store.hpp"

namespace tresses {
namespace {

constexpr int kFrameRate = 60;
constexpr int kRateUsStageId = 4;
constexpr int kNoStage = -1;
/// Seconds for which the curtain shows before the interlude starts behind it.
constexpr float kIdleStartDelay = 1;

/// Waits for the first frame, by when everything that listens to the stages exists.
class StageSpawner final : public Component {
 public:
  void Initialize(IStagesService& stagesService) { _stagesService = &stagesService; }

 private:
  void OnFirstFrame() override { _stagesService->ProgressStage(); }

  IStagesService* _stagesService = nullptr;
};

class StagesService final : public IStagesService {
 public:
  void Construct(StagesSet& stagesSet, IPlayerLoop& playerLoop, IIdleService& idleService,
                 IFadeInService& fadeInService) {
    Application::SetTargetFrameRate(kFrameRate);
    Application::SetMultiTouchEnabled(false);
    _stagesSet = &stagesSet;
    _idleService = &idleService;
    _fadeInService = &fadeInService;
    CreateObject("StageSpawner").Add<StageSpawner>().Initialize(*this);
    std::vector<std::string_view> stages;
    for (const Asset<StageConfig>& stage : stagesSet.stages) stages.push_back(stage.Path());
    Residency::DeclarePeriods(stages);
    playerLoop.OnUpdateTick.Add(this, &StagesService::HandleDelayedStageFinished);
    playerLoop.OnUpdateTick.Add(this, &StagesService::HandleArrivedContent);
  }

  const Asset<StageConfig>& CurrentStage() const override { return _currentStage; }
  int CurrentStageId() const override { return _currentStageId; }
  bool StageRestarted() const override { return _stageRestarted; }

  void ProgressStage() override {
    // In a browser a first visit may still be bringing the files of this stage, or of the interlude before
    // it; neither begins before they are here, so that play never waits for one.
    _awaitingContent = Content::Awaits(_currentStageId % StageCount());
    if (_awaitingContent) return;
    if (_idleService->IsIdleReady()) {
      _fadeInService->TriggerFadeIn();
      Timer::Delay(kIdleStartDelay, [this] { _idleService->StartIdle(); });
      return;
    }
    _fadeInService->TriggerFadeOut();
    SpawnCurrentStage();
  }

  void SpawnCurrentStage() override {
    _stageResolved = false;
    _currentStage = _stagesSet->stages[_currentStageId % StageCount()];
    OnStageSpawned.Raise(_currentStageId, *_currentStage);
    OnStageProgressChanged.Raise(0);
    if (StartsWhenSpawned()) StartCurrentStage();
    // What the stage makes as it goes was read when it was played before, and what its mini-games make by
    // the stages that played the same ones.
    std::vector<std::string_view> games;
    for (const EGameplayState state : _currentStage->states) games.push_back(EnumName(state));
    Residency::BeginPeriod(_currentStage.Path(), games);
    Residency::SurveyAtFrameEnd();
    if (_currentStageId == kRateUsStageId) IPublisherSdk::Get().ShowRateUsPopup();
  }

  void StartCurrentStage() override { OnStageStarted.Raise(_currentStageId); }

  void SkipCurrentStage() override {
    OnStageSkipped.Raise(_currentStageId);
    IncrementCurrentStageId();
    SpawnCurrentStage();
  }

  void FinishStageSuccess(float delay) override { FinishStage(true, delay); }
  void FinishStageFailure(float delay) override { FinishStage(false, delay); }

  void RestartPreviousStage() override {
    if (_stageRestarted) return;
    _stageRestarted = true;
    // The replay is paid anew, so a game that ends during it plays it again.
    Store::SetInt(StagesPrefsStrings::PAID_STAGE, kNoStage);
    SpawnCurrentStage();
    // A stage that started itself as it was spawned is not started a second time.
    if (!StartsWhenSpawned()) StartCurrentStage();
  }

  void IncrementCurrentStageId() override {
    _currentStageId = Next(_currentStageId);
    Store::SetInt(StagesPrefsStrings::CURRENT_STAGE, _currentStageId);
  }

  void MarkCurrentStagePaid() override { Store::SetInt(StagesPrefsStrings::PAID_STAGE, _currentStageId); }

  bool HasGameLooped() const override {
    Log::Info("CurrentStageID {}%Count {}", _currentStageId, StageCount());
    return _currentStageId >= StageCount();
  }

 private:
  static int Next(int stageId) { return stageId < std::numeric_limits<int>::max() ? stageId + 1 : stageId; }

  /// The saved stage, or the next once the saved one has been paid.
  static int SavedStageId() {
    const int saved = std::max(Store::GetInt(StagesPrefsStrings::CURRENT_STAGE), 0);
    if (Store::FindInt(StagesPrefsStrings::PAID_STAGE) != saved) return saved;
    Store::SetInt(StagesPrefsStrings::CURRENT_STAGE, Next(saved));
    return Next(saved);
  }

  int StageCount() const { return static_cast<int>(_stagesSet->stages.size()); }
  bool StartsWhenSpawned() const { return _stagesSet->autostartFirstStage && _currentStageId == 0; }

  void FinishStage(bool success, float delay) {
    if (_stageResolved || _resolvePending) return;
    if (delay > 0) {
      _resolvePending = true;
      _resolveType = success;
      _resolvePendingTimer = delay;
      return;
    }
    _stageResolved = true;
    _stageRestarted = false;
    OnStageFinished.Raise(_currentStageId, success);
  }

  void HandleArrivedContent() {
    if (_awaitingContent && !Content::Awaits(_currentStageId % StageCount())) ProgressStage();
  }

  void HandleDelayedStageFinished() {
    if (!_resolvePending) return;
    _resolvePendingTimer -= Time::Delta();
    if (_resolvePendingTimer > 0) return;
    _resolvePending = false;
    FinishStage(_resolveType, 0);
  }

  const StagesSet* _stagesSet = nullptr;
  IIdleService* _idleService = nullptr;
  IFadeInService* _fadeInService = nullptr;

  bool _awaitingContent = false;
  bool _stageResolved = false;
  bool _resolvePending = false;
  bool _resolveType = false;       ///< whether the pending finish is a success
  float _resolvePendingTimer = 0;  ///< seconds left

  Asset<StageConfig> _currentStage;
  /// Read here, because services in a circle with this one may ask for it before `Construct` has run.
  int _currentStageId = SavedStageId();
  bool _stageRestarted = false;
};

}  // namespace

void StagesInstaller::InstallBindings(Container& container) {
  container.Bind<IStagesService, StagesService>();
  if (stagesSets.empty()) return;
  const auto named = std::find_if(stagesSets.begin(), stagesSets.end(),
                                  [&](const Asset<StagesSet>& set) { return set->setId == currentSetId; });
  container.BindInstance(*(named == stagesSets.end() ? stagesSets.front() : *named));
}

void StagesInstaller::Check(const Checker& check) const {
  check.That(!stagesSets.empty(), "stagesSets", "the game needs at least one set of stages");
}

}  // namespace tresses
