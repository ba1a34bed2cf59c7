#include "flow/feature_unlock/feature_unlock_config.hpp"

namespace tresses {

REGISTER_TYPE(FeatureUnlockConfig);
REGISTER_TYPE(FeaturesUnlockConfig);

FeatureSpan FeaturesUnlockConfig::GetPreviousAndCurrentFeatureForStage(int currentStageId) const {
  const FeatureUnlockConfig* previous = nullptr;
  for (const auto& feature : unlockableFeatures) {
    if (feature->showOnLevel >= currentStageId) return {previous, feature.Get()};
    previous = feature.Get();
  }
  return {previous, nullptr};
}

void FeaturesUnlockConfig::Check(const Checker& check) const {
  // Either would leave the player in front of a window that never ends.
  check.That(closeWindowDelay > 0, "closeWindowDelay", "must be above 0");
  check.That(progressSpeed > 0, "progressSpeed", "must be above 0");
  int lastLevel = -1;
  for (const auto& feature : unlockableFeatures) {
    check.That(feature->showOnLevel > lastLevel, "unlockableFeatures", "must rise in showOnLevel, from 0 on");
    lastLevel = feature->showOnLevel;
  }
}

}  // namespace tresses
