/*
 * Holds the gold balance, saves it and pays out for rated stages. `AddGold` and `SpendGold` both
 * go through `ChangeBalance`, which stores the new value before any listener hears of it. When the
 * cash flow ends, `AwardStage` turns the stars into pay, adds it and marks the stage as paid.
 */
#include "flow/gold/gold_service.hpp"

#include <algorithm>
#include <limits>

#include "flow/comparison/comparison_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "platform/store/store.hpp"

namespace tresses {
namespace {

class GoldService final : public IGoldService {
 public:
  void Construct(GoldConfig& config, IStagesService& stagesService, IComparisonService& comparisonService) {
    _config = &config;
    _stagesService = &stagesService;
    // The starting gold counts only while no balance has been saved.
    _goldAmount = Store::GetInt(GoldPrefsStrings::GOLD_AMOUNT, config.startingGold);
    stagesService.OnStageSpawned.Add(this, [this] { _goldEarnedOnStage = 0; });
    comparisonService.OnCashFlowFinished.Add(this, &GoldService::AwardStage);
    OnGoldAmountChanged.Raise(_goldAmount);
  }

  int GoldAmount() const override { return _goldAmount; }
  int GoldEarnedOnStage() const override { return _goldEarnedOnStage; }
  bool HasGold(int amount) const override { return _goldAmount >= amount; }

  void AddGold(int amount) override {
    ChangeBalance(amount);
    OnGoldAmountChanged.Raise(_goldAmount);
  }

  void SpendGold(int amount) override {
    // Widened before the sign is changed, because negating the smallest int would overflow.
    ChangeBalance(-int64_t{amount});
    OnGoldSpend.Raise();
    OnGoldAmountChanged.Raise(_goldAmount);
  }

 private:
  void ChangeBalance(int64_t change) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped: 2147483600 plus 100 gives 2147483647 instead of
    // wrapping to a negative balance.
    _goldAmount = static_cast<int>(std::clamp<int64_t>(_goldAmount + change, Limits::min(), Limits::max()));
    Store::SetInt(GoldPrefsStrings::GOLD_AMOUNT, _goldAmount);
  }

  void AwardStage(int stars) {
    _goldEarnedOnStage = _config->RewardFor(stars);
    AddGold(_goldEarnedOnStage);
    // In the same frame as the gold, so that both are saved together.
    _stagesService->MarkCurrentStagePaid();
    // Raised last, so listeners find the balance, the pay and the paid mark already up to date.
    OnGoldEarned.Raise(_goldEarnedOnStage);
  }

  const GoldConfig* _config = nullptr;
  IStagesService* _stagesService = nullptr;
  int _goldAmount = 0;
  int _goldEarnedOnStage = 0;
};

}  // namespace

REGISTER_TYPE(GoldConfig);

int GoldConfig::RewardFor(int stars) const {
  return stars == kMaxStars ? stageSuccessGold : stageFailureGold;
}

void GoldInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<IGoldService, GoldService>();
}

}  // namespace tresses
