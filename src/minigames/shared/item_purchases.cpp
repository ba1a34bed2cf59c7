#include "minigames/shared/item_purchases.hpp"

#include <algorithm>
#include <set>

#include "platform/store/store.hpp"

namespace tresses {
namespace {

constexpr int kBought = 1;

/// All that the game itself saves or reads.
constexpr std::string_view kOwnKeys[] = {
    // progress
    "CurrentStage", "Gold_Amount", "STARS_AMOUNT", "UnlockedItems", "IS_MISSION_STARTED",
    // settings
    "MusicEnabled", "SfxEnabled", "HapticsEnabled", "LANG", "HUD_Hidden", "overrideTestGroup",
    // hints that have been given
    "UndoFtueDone", "CustomizationTut", "AccessoryTut", "firstBangSelection", "firstBangSelected",
    "FirstTimeColoring", "isFTUE_bothDone",
    // the idle salon
    "SalonName", "curr_salon_id", "newyork_onboarding", "ftue_next_customer", "SpotsBuiltIds"};
/// The idle salon makes keys up as it goes: one for each salon, and one for each save that it sets aside.
constexpr std::string_view kOwnKeyPrefixes[] = {"Idle", "idle_"};

bool IsOwnKey(std::string_view id) {
  return std::find(std::begin(kOwnKeys), std::end(kOwnKeys), id) != std::end(kOwnKeys) ||
         std::any_of(std::begin(kOwnKeyPrefixes), std::end(kOwnKeyPrefixes),
                     [id](std::string_view prefix) { return id.starts_with(prefix); });
}

/// The item ids that the running audit has met. Its queued checks own the set, so each audit starts afresh.
std::shared_ptr<std::set<std::string>> AuditedIds() {
  static std::weak_ptr<std::set<std::string>> current;
  std::shared_ptr<std::set<std::string>> ids = current.lock();
  if (!ids) current = ids = std::make_shared<std::set<std::string>>();
  return ids;
}

}  // namespace

bool OwnsItem(const UnlockedItemIds& unlocked, std::string_view id) {
  return unlocked.find(id) != unlocked.end() || Store::GetInt(id) == kBought;
}

bool BuyItem(IGoldService& gold, UnlockedItemIds& unlocked, std::string_view id, int cost) {
  if (OwnsItem(unlocked, id)) return true;
  if (!gold.HasGold(cost)) return false;
  gold.SpendGold(cost);
  unlocked.emplace(id, true);
  Store::SetInt(id, kBought);
  return true;
}

void CheckItemId(const Checker& check, std::string_view field, const std::string& id) {
  check.That(!id.empty(), field, "an item needs an id");
  check.That(!IsOwnKey(id), field, fmt::format("\"{}\" is one of the game's own saved keys", id));
  if (!Content::Get().IsAuditing()) return;
  Content::Get().Audit([ids = AuditedIds(), check, field = std::string(field), id] {
    check.That(ids->insert(id).second, field, fmt::format("another item has the id \"{}\" too", id));
  });
}

}  // namespace tresses
