#pragma once

#include <string>
#include <vector>

#include "flow/feature_unlock/feature_unlock_widget_view.hpp"
#include "platform/inject/installer.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

struct FeatureUnlockConfig : Config {
  /// The id of the stage whose completion unlocks it.
  int showOnLevel = 0;
  std::string featureName, featureDescription;
  /// The fill rises over the background, and the unlocked picture then appears over both.
  Asset<Texture> featureIconBackground, featureIconFill, featureIconUnlocked;

  REFLECT(FeatureUnlockConfig, showOnLevel, featureName, featureDescription, featureIconBackground,
          featureIconFill, featureIconUnlocked)
};

/// The stretch of stages between two features. Either may be null.
struct FeatureSpan {
  const FeatureUnlockConfig* previous = nullptr;
  const FeatureUnlockConfig* current = nullptr;

  int FirstLevel() const { return previous ? previous->showOnLevel : 0; }
};

struct FeaturesUnlockConfig : Config {
  /// Seconds: the most that the window may keep a player waiting for its timer, its bar or its claim button.
  static constexpr float kLongestWait = 60;

  /// Seconds for which a window below 100 % stays.
  float closeWindowDelay = 5;
  /// Seconds before the bar starts to fill.
  float progressDelay = 1.5f;
  float progressSpeed = 0.5f;  ///< bars per second
  float animationSpeed = 5;    ///< of the reveal, per second
  /// By rising `showOnLevel`.
  std::vector<Asset<FeatureUnlockConfig>> unlockableFeatures;
  Template<FeatureUnlockWidgetView> widgetPrefab;

  /// `current` is the first feature that is due at this stage or later.
  FeatureSpan GetPreviousAndCurrentFeatureForStage(int currentStageId) const;

  void Check(const Checker& check) const override;

  REFLECT(FeaturesUnlockConfig, closeWindowDelay, progressDelay, progressSpeed, animationSpeed,
          unlockableFeatures, widgetPrefab)
};

struct FeatureUnlockInstaller : Installer {
  Asset<FeaturesUnlockConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(FeatureUnlockInstaller, config)
};

}  // namespace tresses
