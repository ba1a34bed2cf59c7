/*
 * Plays one interlude step per call of `Act`, reading the game's state through its services and
 * views and answering with taps. Dialogue comes first, then naming, the map, an open shop and at
 * last the HUD; the first that applies takes the turn. `NextPurchase` is the one decision that
 * both the shop and the HUD follow, so the spot opened from the HUD is the one that the shop then
 * buys for. Waiting runs frames, so whatever is to be tapped is checked again after each wait.
 */
#include "bot/interlude_player.hpp"

#include "flow/gold/gold_service.hpp"
#include "idle/ascension/idle_ascension_item_button_view.hpp"
#include "idle/hud/idle_window_view.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "idle/narration/i_idle_narration_service.hpp"
#include "idle/salons/i_idle_salon_save_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/idle_salon_config.hpp"
#include "idle/saves/idle_prefs_strings.hpp"
#include "idle/upgrades/i_idle_salon_upgrades_service.hpp"
#include "idle/upgrades/idle_salon_upgrade_window_view.hpp"

namespace tresses::bot {
namespace {

/// Seconds for reading a line, and for taking in a screen.
constexpr float kReadingSeconds = 1.8f;
constexpr float kLookingSeconds = 0.6f;

const IIdleSalonUpgradesService& Upgrades() { return Look<IIdleSalonUpgradesService>(); }
const std::string& SalonId() { return Look<IIdleSalonService>().CurrentSalon()->salonId; }
int NewestSalonIndex() { return Look<IIdleSalonSaveService>().LastUnlockedSalonIndex(); }
bool IsInNewestSalon() { return Look<IIdleSalonService>().CurrentSalonIndex() == NewestSalonIndex(); }
bool IsBarFull() { return ShareOf(Upgrades().GetSalonProgress(SalonId())) >= 1; }

template <class View>
const View& TheOnly() {
  return *Scenes::FindAll<View>().at(0);
}

// The spots come from the set whose salon is the current one; without such a set the list is
// empty, which `UseHud` takes as nothing to do yet.
std::vector<Ref<IdleSalonUpgradeSpot>> SpotsOfSalon() {
  for (const Ref<IdleSalonUpgradeView>& set : Scenes::FindAll<IdleSalonUpgradeView>()) {
    if (set->salonId == SalonId()) return set->spots;
  }
  return {};
}

}  // namespace

// True from a step means that the turn is taken, even when it tapped nothing; that keeps the later
// steps from acting behind an open screen.
void InterludePlayer::Act() {
  if (!Listen() && !ChooseName() && !ChooseOnMap() && !Shop()) UseHud();
}

bool InterludePlayer::Listen() {
  if (!Look<IIdleNarrationService>().CurrentDialogue()) return false;
  if (!_careless) _hands.Wait(kReadingSeconds);
  _hands.Tap(OnScreen(0.5f, 0.3f));
  return true;
}

bool InterludePlayer::ChooseName() {
  const SceneObject* button = FindOffered("IdleSalonNameSelectButton");
  return button && Tap(*button, "naming");
}

bool InterludePlayer::ChooseOnMap() {
  const auto entries = Scenes::FindAll<IdleAscensionItemButtonView>();
  if (entries.empty()) return false;
  // The salon's index is used directly on the found list, so the entries must come in the order of
  // the salons.
  const IdleAscensionItemButtonView& newest = *entries.at(NewestSalonIndex());
  if (newest._unlockPanel->IsOpened()) Tap(newest._button->Owner(), "map");
  return true;
}

bool InterludePlayer::Shop() {
  if (!Upgrades().SelectedSpot()) return false;
  const std::optional<Purchase> wanted = NextPurchase();
  // The window is closed both when nothing is to be bought and when the next purchase belongs to
  // another spot, which `UseHud` then opens.
  if (!wanted || wanted->spot != Upgrades().SelectedSpot()) {
    Tap(TheOnly<IdleSalonUpgradeWindowView>()._closeButton->Owner(), "decorated");
    return true;
  }
  for (const Ref<IdleUpgradeButtonView>& button : Scenes::FindAll<IdleUpgradeButtonView>()) {
    // Compares addresses, not ids: the button must refer to the very upgrade that `ForSale`
    // listed, since a copy would never match.
    if (&button->Upgrade() == wanted->upgrade) Tap(button->Owner(), "decorations");
  }
  return true;
}

void InterludePlayer::UseHud() {
  const auto& hud = TheOnly<IdleWindowView>();
  // Until the first salons stand there is no HUD either.
  if (SpotsOfSalon().empty()) return;
  // A spot that the game points at comes first: while it does, the map may not be offered, and a save whose
  // salons have moved on may point at one in an older salon.
  if (TapSpot([](const IdleSalonUpgradeSpot& spot) { return spot.ftue && spot.ftue->IsActiveSelf(); }))
    return;
  if (!IsInNewestSalon()) {
    Tap(*hud.mapButton, "other_salon");
    return;
  }
  const std::optional<Purchase> wanted = NextPurchase();
  if (TapSpot([&](const IdleSalonUpgradeSpot& spot) { return wanted && wanted->spot == &spot; })) return;
  // A wanted purchase whose spot is not shown yet is waited for, and so is the storing of a
  // salon's completion once its bar is full. Only past this line may the day end.
  if (wanted || (IsBarFull() && !IdleSalonCompletion::IsStored(SalonId()))) return;

  const int stageId = Look<IIdleService>().IdleStageId();
  const SceneObject* endDay = FindOffered("IdleEndDayButtonView");
  if (!endDay) return;
  _hands.Wait(kLookingSeconds);
  // The exchange notes the stage before the tap is tried, so there is one attempt to peek per
  // stage. If the button is not offered, the day ends in the same turn. A careful player never
  // gets as far as the exchange.
  if (_careless && std::exchange(_lastPeekStage, stageId) != stageId &&
      Tap(hud._nextButton->Owner(), "salon"))
    return;
  Tap(*endDay, "salon");
}

bool InterludePlayer::TapSpot(const std::function<bool(const IdleSalonUpgradeSpot&)>& wanted) {
  for (const Ref<IdleSalonUpgradeSpot>& spot : SpotsOfSalon()) {
    if (!spot->IsShown() || !wanted(*spot)) continue;
    _hands.Wait(kLookingSeconds);
    _hands.Shoot("spots");
    // Gives the picture just asked for its frame before the tap changes the screen.
    _hands.Wait(0);
    // The spot may have gone during the waits, hence the test; the turn counts as taken either
    // way.
    if (spot) _hands.Tap(OnScreen(spot->Owner().Position()));
    return true;
  }
  return false;
}

std::optional<InterludePlayer::Purchase> InterludePlayer::NextPurchase() const {
  if (!_careless && IsBarFull()) return std::nullopt;
  const auto& gold = Look<IGoldService>();
  std::optional<Purchase> best;
  std::pair<bool, int> bestRank;
  for (const Ref<IdleSalonUpgradeSpot>& spot : SpotsOfSalon()) {
    const bool isUsed = Upgrades().IsUpgradeSpotUsed(spot->uniqueId);
    const bool isOpen = spot->IsShown() || spot.Get() == Upgrades().SelectedSpot();
    // A spot that is held back counts only while it is shown or selected, and for a careful player
    // only while it is still unused.
    if (spot->IsHeldBack() && (!isOpen || (isUsed && !_careless))) continue;
    for (const IdleSalonUpgradeData& upgrade : spot->item->ForSale()) {
      if (Upgrades().IsSpotUpgradePurchased(spot->uniqueId, upgrade.id)) continue;
      // Only the careless player passes over what it cannot pay for. The careful one keeps it as a
      // candidate and so saves up for it.
      if (_careless && !gold.HasGold(upgrade.cost)) continue;
      // The lowest rank wins, and the first found wins a tie. For the careful player false sorts
      // before true, so an unused spot at 500 goes before a used one at 100; with 200 gold it then
      // buys nothing. The careless player's negated cost puts 150 before 80.
      const std::pair rank = _careless ? std::pair(false, -upgrade.cost) : std::pair(isUsed, upgrade.cost);
      if (best && rank >= bestRank) continue;
      best = {spot.Get(), &upgrade};
      bestRank = rank;
    }
  }
  return best && gold.HasGold(best->upgrade->cost) ? best : std::nullopt;
}

bool InterludePlayer::Tap(const SceneObject& button, std::string shotName) {
  if (!Offered(button)) return false;
  // Frames run before the tap and may destroy the button, so it is held by a `Ref` that is tested
  // afterwards. The result tells that the button was offered at the start, not that the tap
  // landed.
  const Ref<const SceneObject> target = button;
  _hands.Wait(kLookingSeconds);
  _hands.Shoot(std::move(shotName));
  _hands.Wait(0);
  if (target) _hands.TapIfOffered(*target);
  return true;
}

}  // namespace tresses::bot
