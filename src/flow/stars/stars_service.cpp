/*
 * Keeps two separate counts: the rating of the current stage, held in memory, and the total, which
 * is also written to the store. Stage events and `MissStars` drive the rating, from its reset when
 * a stage is spawned to its announcement on success. `SpawnStars` uses neither count: it shows the
 * number its caller passes, and ties each star's events to haptics and removal.
 */
#include "flow/stars/stars_service.hpp"

#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_config.hpp"
#include "platform/store/store.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"
#include "services/windows/ui_service.hpp"

namespace tresses {
namespace {

class StarsService final : public IStarsService {
 public:
  void Construct(StarsConfig& config, IUIService& uiService, IStagesService& stagesService,
                 IHapticFeedbackService& haptics) {
    _config = &config;
    _uiService = &uiService;
    _haptics = &haptics;
    _amountTotal = Store::GetInt(StarsPrefs::StarsAmount);
    stagesService.OnStageFinished.Add(this, &StarsService::Claim);
    stagesService.OnStageSpawned.Add(this, &StarsService::PrepareStars);
  }

  int AmountTotal() const override { return _amountTotal; }
  int AmountCollectedOnStage() const override { return _amountCollectedOnStage; }
  bool HasStars(int amount) const override { return _amountTotal >= amount; }

  void PrepareStars() override { _amountCollectedOnStage = kMaxStars; }
  void MissStars(int amount) override {
    // With a floor of 2, a rating of 3 drops to 2 after one miss and stays there however many
    // follow.
    _amountCollectedOnStage = std::max(_amountCollectedOnStage - amount, _config->minimumStarsEarned);
  }

  // The balance is not compared here, which leaves asking `HasStars` to the caller. The new total
  // is in place before the event, because `StarsAmountWidget` reads it back while handling it.
  void SpendStars(int amount) override {
    _amountTotal -= amount;
    Store::SetInt(StarsPrefs::StarsAmount, _amountTotal);
    OnAmountChanged.Raise();
  }

  void SpawnStars(int activeStars) override {
    for (int index = 0; index < kMaxStars; ++index) {
      StarView& star = Instantiate(_config->prefab, &_uiService->CanvasView()->Owner());
      // With `activeStars` at 2, places 0 and 1 fly and place 2 stays behind. A value of 3 or more
      // makes the whole row fly.
      star.Initialize(*_config, index, index < activeStars);
      star.OnStarAppeared.Add(this, &StarsService::AnnounceStar);
      star.OnStarArrived.Add(this, &StarsService::DespawnStar);
    }
    OnAnimationShown.Raise();
    Log::Info("OnAnimationShown");
  }

 private:
  void Claim(int /*stageId*/, bool success) {
    if (!success) return;
    Store::SetInt(StarsPrefs::StarsAmount, _amountTotal);
    OnStarsCollectedOnStageDefined.Raise(_amountCollectedOnStage);
    Log::Info("OnStarsCollectedOnStageDefined");
  }

  void AnnounceStar(StarView& star) {
    if (star.IsPositive()) {
      _haptics->TriggerStarPositive();
    } else {
      _haptics->TriggerStarNegative();
    }
  }

  void DespawnStar(StarView& star) {
    // An active star is felt twice, on appearing and on arriving. An inactive one is felt only on
    // appearing, and is removed here once its timer reaches 1.
    if (star.IsPositive()) _haptics->TriggerStarPositive();
    Destroy(star.Owner());
  }

  const StarsConfig* _config = nullptr;
  IUIService* _uiService = nullptr;
  IHapticFeedbackService* _haptics = nullptr;
  int _amountTotal = 0;
  // Zero until the first `PrepareStars`.
  int _amountCollectedOnStage = 0;
};

}  // namespace

REGISTER_TYPE(StarsConfig);

void StarsInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IStarsService, StarsService>(ECreation::NonLazy);
}

}  // namespace tresses
