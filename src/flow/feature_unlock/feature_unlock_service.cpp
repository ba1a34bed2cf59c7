/*
 * Decides what follows a comparison: the unlock of a feature, the progress towards one, or nothing
 * to show. CheckProgress stores the feature and the figure before an event is raised, as listeners
 * read them back through the getters. Every way out leads through Finish, which moves the game to
 * the next stage: at once, when the close timer runs out, or when the player claims.
 */
#include "flow/feature_unlock/feature_unlock_service.hpp"

#include "core/frame_tick/player_loop.hpp"
#include "flow/comparison/comparison_service.hpp"
#include "flow/feature_unlock/feature_unlock_config.hpp"
#include "flow/stages/i_stages_service.hpp"

namespace tresses {
namespace {

class FeatureUnlockService final : public IFeatureUnlockService {
 public:
  void Construct(FeaturesUnlockConfig& config, IStagesService& stagesService, IPlayerLoop& playerLoop,
                 IComparisonService& comparisonService) {
    _config = &config;
    _stagesService = &stagesService;
    comparisonService.OnComparisonFinished.Add(this, &FeatureUnlockService::CheckProgress);
    playerLoop.OnUpdateTick.Add(this, &FeatureUnlockService::RunCloseTimer);
  }

  const FeatureUnlockConfig* CurrentUnlockedFeature() const override { return _currentUnlockedFeature; }
  float CurrentUnlockProgress() const override { return _currentUnlockProgress; }

  void ClaimFeature() override {
    // Every finish advances the stage id, so a second claim would skip a stage.
    if (!std::exchange(_awaitsClaim, false)) return;
    OnClaimed.Raise();
    Finish();
  }

 private:
  void CheckProgress() {
    // Leaves the feature and the figure as they were, since nothing is shown.
    if (_stagesService->HasGameLooped()) return Finish();
    const int stageId = _stagesService->CurrentStageId();
    const FeatureSpan span = _config->GetPreviousAndCurrentFeatureForStage(stageId);
    _currentUnlockedFeature = span.current;
    if (!span.current) {
      _currentUnlockProgress = 1;
      Log::Info("on unlock finished 2");
      Finish();
    } else if (span.current->showOnLevel == stageId) {
      ShowUnlock();
    } else {
      // Stage 6 between features at 5 and 8 gives 1/3. The divisor is above 0, because the next
      // feature lies beyond this stage.
      ShowProgress(static_cast<float>(stageId - span.FirstLevel()) /
                   static_cast<float>(span.current->showOnLevel - span.FirstLevel()));
    }
  }

  void ShowUnlock() {
    _currentUnlockProgress = 1;
    // Set before the events, so that a listener can already claim from within them.
    _awaitsClaim = true;
    Log::Info("on unlock 1111");
    OnProgressChanged.Raise();
    Log::Info("on unlock 3333");
    OnUnlocked.Raise();
  }

  void ShowProgress(float progress) {
    _currentUnlockProgress = progress;
    _closeWindowTimer = _config->closeWindowDelay;
    Log::Info("on unlock 2222");
    OnProgressChanged.Raise();
  }

  void RunCloseTimer() {
    // At 0 or below the timer is idle, so each ShowProgress leads to one Finish. ShowUnlock does
    // not start it and waits for the claim instead.
    if (_closeWindowTimer <= 0) return;
    _closeWindowTimer -= Time::Delta();
    if (_closeWindowTimer > 0) return;
    Log::Info("on unlock show finished");
    Finish();
  }

  void Finish() {
    // Listeners hear of the end while the stage id is still that of the finished stage.
    OnShowUnlockFinished.Raise();
    _stagesService->IncrementCurrentStageId();
    _stagesService->ProgressStage();
  }

  const FeaturesUnlockConfig* _config = nullptr;
  IStagesService* _stagesService = nullptr;
  float _closeWindowTimer = 0;
  bool _awaitsClaim = false;
  const FeatureUnlockConfig* _currentUnlockedFeature = nullptr;
  float _currentUnlockProgress = 0;
};

}  // namespace

void FeatureUnlockInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IFeatureUnlockService, FeatureUnlockService>(ECreation::NonLazy);
}

}  // namespace tresses
