#include "minigames/shared/item_purchases.hpp"

#include <map>
#include <memory>

#include "platform/store/saved_keys.hpp"
#include "platform/store/store.hpp"

namespace tresses {
namespace {

constexpr int kBought = 1;
/// The keys that the game does not name are those of the items bought for gold, each saved as 1.
const SavedKeys::Others purchases{SavedKeys::Kind::Flag()};

/// The item ids that the running audit has met, each with where it stands. Its queued checks own the map, so
/// each audit starts afresh.
using IdPlaces = std::map<std::string, std::string, std::less<>>;
std::shared_ptr<IdPlaces> AuditedIds() {
  static std::weak_ptr<IdPlaces> current;
  std::shared_ptr<IdPlaces> ids = current.lock();
  if (!ids) current = ids = std::make_shared<IdPlaces>();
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
  check.That(!SavedKeys::IsTaken(id), field, fmt::format("\"{}\" is one of the game's own saved keys", id));
  if (!Content::Get().IsAuditing()) return;
  // A file is read again after a failed load of the configs around it, and is then still the same item.
  Content::Get().Audit([ids = AuditedIds(), check, field = std::string(field), id] {
    const std::string place = check.Where(field);
    check.That(ids->emplace(id, place).first->second == place, field,
               fmt::format("another item has the id \"{}\" too", id));
  });
}

}  // namespace tresses
