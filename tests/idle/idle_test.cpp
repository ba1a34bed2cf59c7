/*
 * Drives the idle salon through its real interface for the tests built on IdleTest. Enter writes a
 * save and launches the game, while Relaunch keeps the save that is there. The helpers wait until
 * a control is shown and then tap it, and PlayToTheEnd repeats single decisions by PlayOn until
 * the interlude is over.
 */
#include "idle/idle_test.hpp"

#include "idle/salons/i_idle_salon_spawn_service.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/ui.hpp"

namespace tresses {
namespace {

constexpr Vec2 kOverTheDialogue{270, 140};

// A control counts as reachable only if it is itself the topmost hit at its centre, so one under a
// dialogue is not.
bool IsReachable(const SceneObject& control) { return Ui::At(ScreenBoundsOf(control).Center()) == &control; }

}  // namespace

void IdleTest::Enter(int stageId, int gold, Json::Members more) {
  // The running game is ended first, so the save is written while no game is active.
  host.reset();
  more.emplace_back(StagesPrefsStrings::CURRENT_STAGE, stageId);
  more.emplace_back(GoldPrefsStrings::GOLD_AMOUNT, gold);
  WriteSave(Json(more).Dump());
  Relaunch();
}

void IdleTest::Relaunch() {
  LaunchGame();
  SecondsUntil([] { return Idle().IsPlaying() && !IsOpen("Curtain"); });
}

Json::Members::value_type IdleTest::Purchases(int count) {
  return {"IdleSalonUpgrades",
          fmt::format(R"({{"salonData":[{{"salonID":"Paris","upgradedCount":{}}}]}})", count)};
}

void IdleTest::HearOut() {
  // Without this wait the next one could end at once, before the dialogue has opened.
  SecondsUntil([] { return IsOpen("IdleDialogue"); });
  SecondsUntil([&] {
    if (IsOpen("IdleDialogue")) host->Tap(kOverTheDialogue);
    return !IsOpen("IdleDialogue");
  });
}

void IdleTest::TapSpot(std::string_view spotId) {
  SecondsUntil([&] { return Spot(spotId).IsShown(); });
  TapAt(Spot(spotId));
}

void IdleTest::TapAt(const IdleSalonUpgradeSpot& spot) {
  host->Tap(Camera::Main()->WorldToScreenPoint(spot.Owner().Position()));
}

// Decorations count from 1, salons on the map from 0. An index of 0 would wrap round to a huge
// number here and never be found.
void IdleTest::TapDecoration(size_t index) { TapItem("Idle/Upgrades/Tray/Items", index - 1); }

void IdleTest::TapSalonOnMap(size_t index) { TapItem("Idle/Map/Salons", index); }

void IdleTest::TapItem(std::string_view list, size_t index) {
  const auto item = [&]() -> const SceneObject& { return *Shown(list).Children()[index]; };
  // The size is checked first, since the list may still be filling, and the item is looked up
  // afresh on each try.
  SecondsUntil([&] { return index < Shown(list).Children().size() && IsReachable(item()); });
  TapIfReachable(item());
}

bool IdleTest::TapIfReachable(const SceneObject& control) {
  if (!IsReachable(control)) return false;
  host->Tap(ScreenBoundsOf(control).Center());
  return true;
}

void IdleTest::PlayToTheEnd(int purchases) {
  SecondsUntil([&] {
    if (Idle().IsPlaying()) PlayOn(purchases);
    return !Idle().IsPlaying();
  });
}

void IdleTest::PlayOn(int purchases) {
  const Vec2 progress = Upgrades().GetSalonProgress("Paris");
  const bool wantsMore = progress.x < static_cast<float>(purchases);
  // Whatever lies on top is handled first, and each call takes at most one step, so the next call
  // sees its result.
  if (IsOpen("IdleDialogue")) return host->Tap(kOverTheDialogue);
  if (IsOpen("IdleMap")) return TapSalonOnMap(1);
  if (TapIfReachable(Shown("Idle/Naming/Dialog/Names/RosyLocks"))) return;
  if (IsOpen("IdleUpgrades")) return Shop(wantsMore);
  if (wantsMore || Upgrades().IsOnboarding()) {
    if (Spot("styling").IsShown()) TapAt(Spot("styling"));
  } else if (progress.x < progress.y || IdleSalonCompletion::IsStored("Paris")) {
    TapIfReachable(Shown(kNextCustomer));
  }
}

void IdleTest::Shop(bool wantsMore) {
  for (const Ref<IdleUpgradeButtonView>& button : Scenes::FindAll<IdleUpgradeButtonView>()) {
    // Buys through the first button whose locked object is active; the tray is closed only if
    // there is none or no more is wanted.
    if (!wantsMore || !button->locked->IsActiveSelf()) continue;
    TapIfReachable(button->Owner());
    return;
  }
  TapIfReachable(Shown(kClose));
}

IdleSalonUpgradeSpot& IdleTest::Spot(std::string_view spotId) {
  for (const Ref<IdleSalonUpgradeView>& set : Scenes::FindAll<IdleSalonUpgradeView>()) {
    for (const Ref<IdleSalonUpgradeSpot>& spot : set->spots) {
      // Sets of other salons can be in the scene too, so the spot's id alone is not enough.
      if (set->salonId == Salons().CurrentSalon()->salonId && spot->uniqueId == spotId) return *spot;
    }
  }
  Fail("there is no spot {}", spotId);
}

bool IdleTest::IsPlaced(std::string_view salonId) {
  return Resolve<IIdleSalonSpawnService>().GetSalonTransform(salonId);
}

}  // namespace tresses
