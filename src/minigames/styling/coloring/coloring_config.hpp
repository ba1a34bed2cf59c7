#pragma once

#include "flow/stages/stage_config.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

class HairColoringButtonView;
class HairColorStyleButtonView;

/// Where a second colour lies in the hair. art/models/hair/README.md says what the shader makes of each
/// number.
struct HairColorGradientConfig : Config {
  bool useGradient = false;
  /// The two colours lie side by side, not one above the other.
  bool isVerticleGradient = false;
  float middleSpread = 0, gradientPos = 0, midPos = 0, botPos = 0;

  REFLECT(HairColorGradientConfig, useGradient, isVerticleGradient, middleSpread, gradientPos, midPos, botPos)
};

struct ColorDataConfig : Config {
  /// In the order of the trays.
  std::vector<Asset<HairColorConfig>> colorData;
  Asset<HairColorGradientConfig> ombreGradientData, halfNHalfGradientData, solidGradientData;

  REFLECT(ColorDataConfig, colorData, ombreGradientData, halfNHalfGradientData, solidGradientData)
};

struct HairColorStyleConfig : Config {
  std::string id;  ///< of a `ColoringStyle`, or "Locked"
  Asset<Texture> icon;

  void Check(const Checker& check) const override;

  REFLECT(HairColorStyleConfig, id, icon)
};

struct HairColoringStyleConfig : Config {
  /// In the order of the buttons.
  std::vector<Asset<HairColorStyleConfig>> hairColorStyleConfig;

  REFLECT(HairColoringStyleConfig, hairColorStyleConfig)
};

struct HairColoringConfig : Config {
  /// A tray repeats the colours until it holds more swatches than this.
  int minTrayItemCount = 15;
  float emptyPanelSize = 0;  ///< canvas units that `PanelResize` adds to each tray
  /// The swatches of the two trays, and those of the solo tray.
  Template<HairColoringButtonView> buttonView, buttonViewLong;
  Asset<ColorDataConfig> colorData;
  std::vector<Asset<HairColorConfig>> hairColorConfigs;  ///< a note for authors
  Asset<HairColoringStyleConfig> hairColoringStyleConfig;
  Template<HairColorStyleButtonView> colorStyleButtonView;

  void Check(const Checker& check) const override;
  /// Reports a stage that the player could not finish, or whose request she could not meet.
  void CheckStage(const StageConfig& stage, const Checker& check) const;

  REFLECT(HairColoringConfig, minTrayItemCount, emptyPanelSize, buttonView, buttonViewLong, colorData,
          hairColorConfigs, hairColoringStyleConfig, colorStyleButtonView)
};

struct HairColoringInstaller : Installer {
  Asset<HairColoringConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(HairColoringInstaller, config)
};

}  // namespace tresses
