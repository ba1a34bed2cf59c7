#pragma once

#include <string>
#include <vector>

#include "platform/inject/installer.hpp"

namespace tresses {

struct NarvoConfigurableFeature {
  std::string featureId;
  bool featureState = false;

  REFLECT(NarvoConfigurableFeature, featureId, featureState)
};

/// The feature flags. The file holds their defaults, which the launch overwrites in memory.
struct NarvoRemoteConfig : Config {
  /// Their order is that of the saved override's parts and of the version label's digits.
  std::vector<NarvoConfigurableFeature> configurableFeatures;

  /// False for an unknown id.
  bool IsFeatureEnabled(std::string_view featureId) const;
  void SetFeatureState(std::string_view featureId, bool value);

  void Check(const Checker& check) const override;

  REFLECT(NarvoRemoteConfig, configurableFeatures)
};

struct NarvoRemoteConfigInstaller : Installer {
  Asset<NarvoRemoteConfig> config;

  void InstallBindings(Container& container) override { container.BindInstance(*config); }

  REFLECT(NarvoRemoteConfigInstaller, config)
};

}  // namespace tresses
