#pragma once

#include "flow/gold/gold_service.hpp"

// Items that a mini-game sells for gold. A purchase is the value 1 under the saved key that the item's id
// names.
namespace tresses {

/// The ids of a game's free items, and of those that it has sold in this run. The values are true.
using UnlockedItemIds = NameMap<bool>;

/// Whether the item is free or was ever bought.
bool OwnsItem(const UnlockedItemIds& unlocked, std::string_view id);

/// Whether the player has the item afterwards. Too little gold changes nothing, and nothing is paid twice.
bool BuyItem(IGoldService& gold, UnlockedItemIds& unlocked, std::string_view id, int cost);

/// The rules for an id that will be a saved key: it is neither empty nor one of the game's own keys, and the
/// audit finds it on no other item of any game. It belongs in the `Check` of the item.
void CheckItemId(const Checker& check, std::string_view field, const std::string& id);

}  // namespace tresses
