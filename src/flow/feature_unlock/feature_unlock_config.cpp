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
  // Each of these would leave the player in front of a window that never ends, or seems not to: a window
  // below 100 % waits for its timer, and one at 100 % for its bar to fill and its claim button to grow.
  check.That(closeWindowDelay > 0 && closeWindowDelay <= kLongestWait, "closeWindowDelay",
             fmt::format("must be above 0 and at most {} s", kLongestWait));
  check.That(
      progressDelay >= 0 && progressDelay < closeWindowDelay, "progressDelay",
      "must be at least 0 and below closeWindowDelay, or the bar would not move before the window closes");
  check.That(progressSpeed > 0 && progressDelay + 1 / progressSpeed <= kLongestWait, "progressSpeed",
             fmt::format("the bar must fill, after progressDelay, within {} s", kLongestWait));
  check.That(animationSpeed >= 1 / kLongestWait, "animationSpeed",
             fmt::format("the claim button must grow within {} s", kLongestWait));
  int lastLevel = -1;
  for (const auto& feature : unlockableFeatures) {
    check.That(feature->showOnLevel > lastLevel, "unlockableFeatures", "must rise in showOnLevel, from 0 on");
    lastLevel = feature->showOnLevel;
  }
}

}  // namespace tresses
