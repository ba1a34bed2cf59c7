#pragma once

#include "app/launch/remote_config.hpp"
#include "platform/scene/component.hpp"

namespace tresses {

/// Resolves the feature flags once: from a saved override, else from the SDK's fetch, else at a time-out.
class NarvoRemoteConfigController final : public Component {
 public:
  /// Raised once per launch; true when the values came from the fetch.
  static inline Event<bool> RemoteConfigLoaded;

  Optional<Asset<NarvoRemoteConfig>> remoteConfigFile;

  REFLECT(NarvoRemoteConfigController, remoteConfigFile)

 private:
  static constexpr float _timeoutInSeconds = 4;

  void OnCreated() override;
  void OnFirstFrame() override;

  void ApplyOverride(std::string_view parts);
  Routine CheckTimeout(float remainingTime);
  void OnRemoteConfigReady(bool isReady);
  void OnRemoteConfigTimeout();
  void ApplyRemoteConfiguration();
  bool HasRemoteConfigFile() const;
  static bool GetBool(const std::string& key, bool defaultVal);

  bool _resolved = false;
};

}  // namespace tresses
