#pragma once

#include "platform/inject/installer.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

class AccessoryButtonView;
class AccessoryTabButtonView;
struct StageConfig;

struct AccessoryItemsConfig : Config {
  /// What a request names, and the saved key of the purchase.
  std::string accesoryId;
  /// In the space of the hair's spawn point.
  Template<> model;
  Asset<Texture> icon;
  int unlockCost = 0;

  void Check(const Checker& check) const override;

  REFLECT(AccessoryItemsConfig, accesoryId, model, icon, unlockCost)
};

struct AccessoryItemsCategoryConfig : Config {
  std::string id;
  std::string uiName;
  bool showIcon = false;
  Optional<Asset<Texture>> icon;
  std::vector<Asset<AccessoryItemsConfig>> items;

  REFLECT(AccessoryItemsCategoryConfig, id, uiName, showIcon, icon, items)
};

struct AccessoriesConfig : Config {
  /// All that there are. A game offers those that its stage lists.
  std::vector<Asset<AccessoryItemsCategoryConfig>> accessoryCategories;
  Template<AccessoryButtonView> accessoryButtonView;
  Template<AccessoryTabButtonView> tabButtonPrefab;
  /// The ids of the free ones.
  std::vector<std::string> defaultUnlockedAccessories;

  void Check(const Checker& check) const override;
  /// The game cannot be finished without a pick, nor its request met with what is not offered.
  void CheckStage(const StageConfig& stage, const Checker& check) const;

  REFLECT(AccessoriesConfig, accessoryCategories, accessoryButtonView, tabButtonPrefab,
          defaultUnlockedAccessories)
};

struct AccessoryInstaller : Installer {
  Asset<AccessoriesConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(AccessoryInstaller, config)
};

}  // namespace tresses
