#pragma once

#include <functional>

#include "bot/hands.hpp"
#include "idle/upgrades/idle_salon_upgrades_config.hpp"

namespace tresses::bot {

/// Plays the interludes. A careful player decorates each spot once, cheapest first, and stops at a full bar;
/// a careless one buys the dearest that it can until its gold is gone, and peeks at the locked salons.
class InterludePlayer {
 public:
  InterludePlayer(Hands& hands, bool careless) : _hands(hands), _careless(careless) {}

  /// Does one small thing, or nothing.
  void Act();

 private:
  struct Purchase {
    const IdleSalonUpgradeSpot* spot;
    const IdleSalonUpgradeData* upgrade;
  };

  bool Listen();
  bool ChooseName();
  bool ChooseOnMap();
  bool Shop();
  void UseHud();
  /// What it wants next in the current salon, if it can pay for that.
  std::optional<Purchase> NextPurchase() const;
  bool Tap(const SceneObject& button, std::string shotName);
  /// Taps the first shown spot of the current salon that it wants.
  bool TapSpot(const std::function<bool(const IdleSalonUpgradeSpot&)>& wanted);

  Hands& _hands;
  bool _careless;
  int _lastPeekStage = -1;
};

}  // namespace tresses::bot
