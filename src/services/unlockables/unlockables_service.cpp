/*
 * Sells the shop's items and remembers what is owned and selected. The set of bought ids is the
 * source for the rest: the price, the next item and whether a type is sold out are worked out from
 * it on each call, so they cannot drift apart. It is loaded on construction and saved after each
 * purchase, while the selection lives only in memory.
 */
#include <algorithm>
#include <set>

#include "flow/gold/gold_service.hpp"
#include "platform/core/text.hpp"
#include "platform/store/store.hpp"
#include "services/unlockables/i_unlockables_service.hpp"
#include "services/unlockables/unlockables_installer.hpp"

namespace tresses {
namespace {

class UnlockablesService final : public IUnlockablesService {
 public:
  void Construct(const UnlockablesConfig& config, IGoldService& goldService) {
    _config = &config;
    _goldService = &goldService;
    const std::string saved = Store::GetString(UnlockablesPrefs::kUnlockedItems);
    for (const std::string_view id : Split(saved, UnlockablesPrefs::kSeparator)) _boughtIds.emplace(id);
  }

  void UnlockItem(EUnlockableType type) override {
    if (!CanUnlockItem(type)) return;
    // Item and price must be taken before the id is inserted, since both move on to the next
    // purchase after that.
    const UnlockableConfig& item = *NextItem(type);
    _goldService->SpendGold(GetItemPrice(type));
    _boughtIds.insert(item.id);
    Save();
    // `SelectItem` ignores items that are not bought, so the id has to be in the set by now.
    SelectItem(item);
    OnItemUnlocked.Raise(item);
  }

  bool IsItemUnlocked(const UnlockableConfig& item) const override { return _boughtIds.count(item.id) > 0; }

  int GetItemPrice(EUnlockableType type) const override {
    // By default the first item costs 1000 + 500 * (0 - 1) = 500, the second 1000 and the third
    // 1500.
    return _config->unlockablePriceBase + _config->unlockablePriceIncrease * (PurchaseCount(type) - 1);
  }

  void SelectItem(const UnlockableConfig& item) override {
    if (!IsItemUnlocked(item)) return;
    _selected[item.type] = &item;
    OnItemSelected.Raise(item);
  }

  bool IsItemSelected(const UnlockableConfig& item) const override {
    // Items are compared by address, so callers must pass the config's own object and not a copy.
    return GetSelectedItem(item.type) == &item;
  }

  const UnlockableConfig* GetSelectedItem(EUnlockableType type) const override {
    const auto found = _selected.find(type);
    return found == _selected.end() ? nullptr : found->second;
  }

  const UnlockablesConfig::Items& GetUnlockablesOfType(EUnlockableType type) const override {
    return _config->GetUnlockablesOfType(type);
  }

  bool IsSoldOut(EUnlockableType type) const override { return !NextItem(type); }

  bool CanUnlockItem(EUnlockableType type) const override {
    return !IsSoldOut(type) && _goldService->HasGold(GetItemPrice(type));
  }

 private:
  /// Counted from the saved ids, so that it outlasts a restart.
  int PurchaseCount(EUnlockableType type) const {
    // Only items still in the config are counted, so an old id in the save does not raise the
    // price.
    const UnlockablesConfig::Items& items = GetUnlockablesOfType(type);
    const auto isBought = [this](const UnlockableConfig* item) { return IsItemUnlocked(*item); };
    return static_cast<int>(std::count_if(items.begin(), items.end(), isBought));
  }

  /// The first that is not owned, even if the order has changed since the others were bought.
  const UnlockableConfig* NextItem(EUnlockableType type) const {
    // With a, b, c in order and a and c bought, this returns b. The loop ends at the latest past
    // the last item, where the config returns null.
    for (int position = 0;; ++position) {
      const UnlockableConfig* item = _config->GetNextUnlockableToUnlock(type, position);
      if (!item || !IsItemUnlocked(*item)) return item;
    }
  }

  void Save() const {
    std::string saved;
    // Ids a and b become "a;b;". Ids of items no longer sold are written back too, so those
    // purchases are not lost.
    for (const std::string& id : _boughtIds) saved += id + UnlockablesPrefs::kSeparator;
    Store::SetString(UnlockablesPrefs::kUnlockedItems, std::move(saved));
  }

  const UnlockablesConfig* _config = nullptr;
  IGoldService* _goldService = nullptr;
  std::set<std::string> _boughtIds;  ///< may hold the empty id, and those of items no longer sold
  std::map<EUnlockableType, const UnlockableConfig*> _selected;
};

}  // namespace

void UnlockablesInstaller::InstallBindings(Container& container) {
  // The service's lookups by type throw until these tables are built.
  config->Init();
  container.BindInstance(*config);
  container.Bind<IUnlockablesService, UnlockablesService>(ECreation::NonLazy);
}

}  // namespace tresses
