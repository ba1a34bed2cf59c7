#pragma once

#include "flow/gold/gold_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/narration/i_idle_narration_service.hpp"
#include "idle/salons/i_idle_salon_save_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/idle_salon_config.hpp"
#include "idle/saves/idle_prefs_strings.hpp"
#include "idle/upgrades/i_idle_salon_upgrades_service.hpp"
#include "idle/upgrades/idle_salon_upgrades_config.hpp"
#include "platform/store/store.hpp"
#include "support/screens_test.hpp"

namespace tresses {

/// The shipped salons, with interludes before stages 1 (the first), 5 and 6 (which have no dialogues).
class IdleTest : public ScreensTest {
 protected:
  static constexpr std::string_view kNextCustomer = "Idle/Hud/Panel/NextCustomer/Button";
  static constexpr std::string_view kNextSalon = "Idle/Hud/Panel/Next";
  static constexpr std::string_view kPreviousSalon = "Idle/Hud/Panel/Previous";
  static constexpr std::string_view kMap = "Idle/Hud/Panel/Map";
  static constexpr std::string_view kClose = "Idle/Upgrades/Tray/Close";

  IdleTest() { Patch("configs/idle.json", R"({"showBeforeStageIds": [1, 5, 6]})"); }

  /// Launches from a save that holds these, and runs until the salons are in view.
  void Enter(int stageId, int gold, Json::Members more = {});
  /// The same from the save as it is.
  void Relaunch();
  /// A saved document in which the first salon has had that many purchases, none of which shows.
  static Json::Members::value_type Purchases(int count);

  /// Waits for the next dialogue and taps through it.
  void HearOut();
  void TapSpot(std::string_view spotId);
  /// Counted from 1, as in the spot's list.
  void TapDecoration(size_t index);
  void TapSalonOnMap(size_t index);
  /// Does as a new player would: listens, names the salon, and buys the cheapest decorations until
  /// the first salon has `purchases`. It never lingers once the game lets it go on to the next customer.
  void PlayToTheEnd(int purchases);

  /// Of the current salon.
  static IdleSalonUpgradeSpot& Spot(std::string_view spotId);
  static bool IsPlaced(std::string_view salonId);
  static int Gold() { return Resolve<IGoldService>().GoldAmount(); }
  static IIdleService& Idle() { return Resolve<IIdleService>(); }
  static IIdleSalonService& Salons() { return Resolve<IIdleSalonService>(); }
  static IIdleSalonSaveService& Unlocks() { return Resolve<IIdleSalonSaveService>(); }
  static IIdleSalonUpgradesService& Upgrades() { return Resolve<IIdleSalonUpgradesService>(); }
  static IIdleNarrationService& Narration() { return Resolve<IIdleNarrationService>(); }

 private:
  bool TapIfReachable(const SceneObject& control);
  void TapAt(const IdleSalonUpgradeSpot& spot);
  void TapItem(std::string_view list, size_t index);
  void PlayOn(int purchases);
  void Shop(bool wantsMore);
};

}  // namespace tresses
