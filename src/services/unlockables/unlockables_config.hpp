#pragma once

#include <map>

#include "platform/inject/installer.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/template.hpp"
#include "platform/store/saved_keys.hpp"

namespace tresses {

class UnlockableWidgetView;

REFLECTED_ENUM(EUnlockableType, None)

struct UnlockablesPrefs {
  /// Every bought id, each followed by the separator.
  static constexpr std::string_view kUnlockedItems = "UnlockedItems";
  static constexpr char kSeparator = ';';
  static inline const SavedKeys::Known known{SavedKeys::Kind::Text(), {kUnlockedItems}};
};

/// One item of the gift shop.
struct UnlockableConfig : Config {
  std::string id;
  EUnlockableType type = EUnlockableType::None;
  Asset<Texture> storeImage;

  void Check(const Checker& check) const override;

  REFLECT(UnlockableConfig, id, type, storeImage)
};

struct UnlockablesConfig : Config {
  using Items = std::vector<const UnlockableConfig*>;

  /// In the order of display.
  std::vector<Asset<UnlockableConfig>> unlockables;
  /// The same items in the order of purchase.
  std::vector<Asset<UnlockableConfig>> unlockablesOrder;
  Template<UnlockableWidgetView> widgetPrefab;
  /// The price of a type's second item, and the step between any two.
  int unlockablePriceBase = 1000;
  int unlockablePriceIncrease = 500;

  /// Builds the tables that the lookups by type need.
  void Init();

  const Items& GetUnlockablesOfType(EUnlockableType type) const { return _byType.at(type); }
  /// These are null when there is no such item.
  const UnlockableConfig* GetUnlockable(std::string_view id) const;
  const UnlockableConfig* GetNextUnlockableToUnlock(EUnlockableType type, int count) const;
  const UnlockableConfig* GetDefaultUnlockableOfType(EUnlockableType type) const {
    return GetNextUnlockableToUnlock(type, 0);
  }

  void Check(const Checker& check) const override;

  REFLECT(UnlockablesConfig, unlockables, unlockablesOrder, widgetPrefab, unlockablePriceBase,
          unlockablePriceIncrease)

 private:
  std::map<EUnlockableType, Items> _byType, _orderByType;
};

}  // namespace tresses
