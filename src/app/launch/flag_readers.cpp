#include "app/launch/remote_config.hpp"
#include "platform/scene/component.hpp"

namespace tresses {

/// Destroys its object in its first frame when a flag is in the state `doomedState`.
template <bool doomedState>
class DestroyOnFeature : public Component {
 public:
  std::string featureId;

  void Construct(const NarvoRemoteConfig& remoteConfig) { _remoteConfig = &remoteConfig; }

 private:
  void OnFirstFrame() override {
    if (_remoteConfig->IsFeatureEnabled(featureId) == doomedState) Destroy(Owner());
  }

  const NarvoRemoteConfig* _remoteConfig = nullptr;
};

class NarvoDestroyOnFeatureEnabled final : public DestroyOnFeature<true> {
  REFLECT(NarvoDestroyOnFeatureEnabled, featureId)
};
REGISTER_TYPE(NarvoDestroyOnFeatureEnabled);

class NarvoDestroyOnFeatureDisabled final : public DestroyOnFeature<false> {
  REFLECT(NarvoDestroyOnFeatureDisabled, featureId)
};
REGISTER_TYPE(NarvoDestroyOnFeatureDisabled);

}  // namespace tresses
