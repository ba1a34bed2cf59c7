/*
 * Finds feature flags by a linear search over their ids, and checks that no id is listed twice.
 */
#include "app/launch/remote_config.hpp"

namespace tresses {

REGISTER_TYPE(NarvoRemoteConfig);

bool NarvoRemoteConfig::IsFeatureEnabled(std::string_view featureId) const {
  for (const NarvoConfigurableFeature& feature : configurableFeatures) {
    if (feature.featureId == featureId) return feature.featureState;
  }
  return false;
}

void NarvoRemoteConfig::SetFeatureState(std::string_view featureId, bool value) {
  for (NarvoConfigurableFeature& feature : configurableFeatures) {
    // The loop runs on after a match, whereas the lookup stops at the first. An unknown id changes
    // nothing.
    if (feature.featureId == featureId) feature.featureState = value;
  }
}

void NarvoRemoteConfig::Check(const Checker& check) const {
  check.Unique(configurableFeatures, "configurableFeatures",
               [](const auto& feature) { return feature.featureId; });
}

}  // namespace tresses
