#pragma once

#include <string>
#include <vector>

#include "flow/comparison/comparison_camera.hpp"
#include "platform/inject/installer.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

struct CoinEarnedAnimationConfig : Config {
  Template<> coinPrefab;
  /// The size of the pool, and of a burst.
  int maxCoins = 0;
  /// How far to either side a coin may start, in pixels.
  float spread = 0;
  /// A coin's flight, in seconds.
  float minAnimDuration = 0, maxAnimDuration = 0;

  REFLECT(CoinEarnedAnimationConfig, coinPrefab, maxCoins, spread, minAnimDuration, maxAnimDuration)
};

/// Times are seconds, and rotations Euler angles.
struct ComparisonConfig : Config {
  Asset<RenderTexture> beforeTexture, afterTexture;
  Template<ComparisonCamera> comparisonCameraBefore, comparisonCameraAfter;
  /// For three stars, and for fewer.
  std::vector<std::string> positiveQuotes, negativeQuotes;
  /// Where the customer's copy and its camera stand, out of the salon's sight.
  Vec3 beforeSpawnPoint = kZero;
  Vec3 beforeSpawnRotation = kZero;
  /// Where the customer shows her result. The camera there starts unrotated.
  Vec3 afterSpawnPoint = kZero;
  Vec3 afterSpawnRotation = kZero;
  /// From the stage's finish to the screen, on top of the last gameplay state's end delay.
  float showComparisonDelay = 3;
  float cameraRotationSpeed = 60;  ///< degrees per second
  /// Whether both customers play the stage's victory animations, and the pause between two bursts.
  bool showAnimations = true;
  float showAnimationDelayMin = 5, showAnimationDelayMax = 8;
  Asset<CoinEarnedAnimationConfig> coinConfig;

  void Check(const Checker& check) const override {
    check.That(!positiveQuotes.empty(), "positiveQuotes", "needs at least one quote");
    check.That(!negativeQuotes.empty(), "negativeQuotes", "needs at least one quote");
  }

  REFLECT(ComparisonConfig, beforeTexture, afterTexture, comparisonCameraBefore, comparisonCameraAfter,
          positiveQuotes, negativeQuotes, beforeSpawnPoint, beforeSpawnRotation, afterSpawnPoint,
          afterSpawnRotation, showComparisonDelay, cameraRotationSpeed, showAnimations, showAnimationDelayMin,
          showAnimationDelayMax, coinConfig)
};

struct ComparisonInstaller : Installer {
  Asset<ComparisonConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(ComparisonInstaller, config)
};

}  // namespace tresses
