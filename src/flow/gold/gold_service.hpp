#pragma once

#include "platform/core/event.hpp"
#include "platform/inject/installer.hpp"
#include "platform/store/saved_keys.hpp"

namespace tresses {

struct GoldConfig : Config {
  int startingGold = 0;
  int stageSuccessGold = 100;  ///< for three stars
  int stageFailureGold = 20;   ///< for fewer

  /// What a stage with that rating pays.
  int RewardFor(int stars) const;

  REFLECT(GoldConfig, startingGold, stageSuccessGold, stageFailureGold)
};

struct GoldPrefsStrings {
  static constexpr std::string_view GOLD_AMOUNT = "Gold_Amount";
  static inline const SavedKeys::Known known{SavedKeys::Kind::Int(), {GOLD_AMOUNT}};
};

/// The game's only currency. Every change is saved at once; the balance stops at the limits of an int.
class IGoldService : public Service {
 public:
  /// With the new balance.
  Event<int> OnGoldAmountChanged;
  /// With the pay of the stage that was just rated.
  Event<int> OnGoldEarned;
  /// Comes before the `OnGoldAmountChanged` of the same purchase.
  Event<> OnGoldSpend;

  virtual int GoldAmount() const = 0;
  /// 0 until the result screen has launched its last coin.
  virtual int GoldEarnedOnStage() const = 0;

  virtual void AddGold(int amount) = 0;
  /// Checks nothing: ask `HasGold` first.
  virtual void SpendGold(int amount) = 0;
  virtual bool HasGold(int amount) const = 0;
};

struct GoldInstaller : Installer {
  Asset<GoldConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(GoldInstaller, config)
};

}  // namespace tresses
