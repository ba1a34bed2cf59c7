/*
 * Validates the shop's data and answers lookups in it. `Init` sorts both lists into tables by
 * type, one for display and one for purchase, and the lookups by type read only those tables. They
 * use `at`, which throws while the tables are empty, so `Init` must come first; the search by id
 * goes through the plain list.
 */
#include "services/unlockables/unlockables_config.hpp"

#include <algorithm>

#include "services/unlockables/unlockable_widget_view.hpp"

namespace tresses {
namespace {

std::map<EUnlockableType, UnlockablesConfig::Items> GroupByType(
    const std::vector<Asset<UnlockableConfig>>& items) {
  std::map<EUnlockableType, UnlockablesConfig::Items> groups;
  // Every type gets an entry, so a type without items yields an empty list and not an exception.
  ForEachEnumValue<EUnlockableType>([&](std::string_view, EUnlockableType type) { groups[type] = {}; });
  for (const Asset<UnlockableConfig>& item : items) groups[item->type].push_back(item.Get());
  return groups;
}

}  // namespace

REGISTER_TYPE(UnlockableConfig);
REGISTER_TYPE(UnlockablesConfig);

void UnlockableConfig::Check(const Checker& check) const {
  // Bought ids are saved in one string, where "a;b" would be read back as two ids.
  check.That(!id.empty() && id.find(UnlockablesPrefs::kSeparator) == std::string::npos, "id",
             "an item needs an id without a semicolon");
}

void UnlockablesConfig::Check(const Checker& check) const {
  for (const Asset<UnlockableConfig>& item : unlockables) {
    const auto hasItsId = [&](const Asset<UnlockableConfig>& other) { return other->id == item->id; };
    // Each item finds itself, hence 1. Purchases are recorded by id, so buying one of two
    // namesakes would unlock both.
    check.That(std::count_if(unlockables.begin(), unlockables.end(), hasItsId) == 1, "unlockables",
               fmt::format("two items have the id \"{}\"", item->id));
  }
  check.That(std::is_permutation(unlockables.begin(), unlockables.end(), unlockablesOrder.begin(),
                                 unlockablesOrder.end()),
             "unlockablesOrder", "it must hold the same items as unlockables");
  // The lowest price is the first, base minus increase: 1000 - 500 = 500 by default.
  check.That(unlockablePriceIncrease >= 0 && unlockablePriceBase >= unlockablePriceIncrease,
             "unlockablePriceIncrease", "no price may fall below 0");
}

void UnlockablesConfig::Init() {
  _byType = GroupByType(unlockables);
  _orderByType = GroupByType(unlockablesOrder);
}

const UnlockableConfig* UnlockablesConfig::GetUnlockable(std::string_view id) const {
  for (const Asset<UnlockableConfig>& item : unlockables) {
    if (item->id == id) return item.Get();
  }
  return nullptr;
}

const UnlockableConfig* UnlockablesConfig::GetNextUnlockableToUnlock(EUnlockableType type, int count) const {
  const Items& order = _orderByType.at(type);
  // `count` is a position from 0: of three items, 2 gives the last and 3 gives null.
  return count >= 0 && count < std::ssize(order) ? order[count] : nullptr;
}

}  // namespace tresses
