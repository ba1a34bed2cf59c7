#pragma once

#include <span>

#include "idle/upgrades/idle_salon_upgrade_view.hpp"
#include "idle/upgrades/idle_upgrade_button_view.hpp"
#include "idle/upgrades/idle_upgrades_save.hpp"
#include "platform/inject/installer.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

/// One decoration.
struct IdleSalonUpgradeData {
  /// Its key in saves, within its spot.
  std::string id;
  int level = 0;
  /// The default look needs no picture, and may be nothing at all.
  Optional<Asset<Texture>> uiSprite;
  int cost = 0;  ///< gold
  Optional<Template<>> prefab;

  REFLECT(IdleSalonUpgradeData, id, level, uiSprite, cost, prefab)
};

/// What one spot can show.
struct IdleSalonUpgradeConfig : Config {
  /// The window's title: a translation key, or the text itself.
  std::string headerText;
  /// The first is the default look, which is never offered, bought or counted.
  std::vector<IdleSalonUpgradeData> upgrades;

  std::span<const IdleSalonUpgradeData> ForSale() const { return std::span(upgrades).subspan(1); }
  /// The default look for an unknown id.
  const IdleSalonUpgradeData& GetUpgradeById(std::string_view id) const;
  void Check(const Checker& check) const override;

  REFLECT(IdleSalonUpgradeConfig, headerText, upgrades)
};

struct IdleSalonUpgradesConfig : Config {
  /// Seconds between the appearances of a salon's spots, and of the window's buttons.
  float upgradesVisibleDelay = 1, upgradeButtonVisibleDelay = 0.2f;
  Template<IdleUpgradeButtonView> buttonView;
  Asset<IdleUpgradesSaveConfig> saveConfig;
  /// One for each salon.
  std::vector<Template<IdleSalonUpgradeView>> salonUpgradeViews;

  /// Fails when that salon has none.
  const Template<IdleSalonUpgradeView>& SetOf(std::string_view salonId) const;

  REFLECT(IdleSalonUpgradesConfig, upgradesVisibleDelay, upgradeButtonVisibleDelay, buttonView, saveConfig,
          salonUpgradeViews)
};

struct IdleSalonUpgradesInstaller : Installer {
  Asset<IdleSalonUpgradesConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(IdleSalonUpgradesInstaller, config)

 private:
  static void BindSaveService(Container& container);
};

}  // namespace tresses
