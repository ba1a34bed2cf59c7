#pragma once

#include "flow/stars/star_unlocked_view.hpp"
#include "flow/stars/star_view.hpp"
#include "platform/content/curve.hpp"
#include "platform/inject/installer.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

/// Times are seconds, speeds are per second, and positions are fractions of the screen.
struct StarsConfig : Config {
  Template<StarView> prefab;
  /// What the stars of the result screen are made from.
  Template<StarUnlockedView> unlockedStarPrefab;
  Vec2 spawnPosition{0};
  float spawnPositionOffsetPerStar = 0;  ///< pixels
  /// The floor of a stage's rating.
  int minimumStarsEarned = 2;

  // The result screen.
  float showStarsDelayBase = 3;
  float showStarsDelayBetween = 0.5f;

  // Flying stars. Their timer runs from 0 to 1 during the flight, and their delays are in its units.
  Curve flyAnimation;
  float animationSpeed = 0;
  float animationDelay = 2;
  float animationPerStarDelay = 0.33f;
  Vec2 flyToPosition{0};
  float spinAmount = 0;  ///< degrees
  float scaleLerpSpeed = 6;
  float scaleDownTimeStamp = 0.8f;

  // The popup counter.
  float widgetShowDelay = 1;
  float widgetShowTime = 5;
  float widgetFadeSpeed = 3;
  /// The number switches when this much of the show time is left.
  float widgetRefreshTime = 4;

  REFLECT(StarsConfig, prefab, unlockedStarPrefab, spawnPosition, spawnPositionOffsetPerStar,
          minimumStarsEarned, showStarsDelayBase, showStarsDelayBetween, flyAnimation, animationSpeed,
          animationDelay, animationPerStarDelay, flyToPosition, spinAmount, scaleLerpSpeed,
          scaleDownTimeStamp, widgetShowDelay, widgetShowTime, widgetFadeSpeed, widgetRefreshTime)
};

struct StarsInstaller : Installer {
  Asset<StarsConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(StarsInstaller, config)
};

}  // namespace tresses
