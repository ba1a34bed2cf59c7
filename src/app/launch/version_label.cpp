#include "app/launch/remote_config.hpp"
#include "platform/host/application.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

/// Shows the version and a digit for each feature flag, as in "v.1.4 - 1.0.1".
class NarvoRemoteVersionLabel final : public Component {
 public:
  Asset<NarvoRemoteConfig> configFile;

  REFLECT(NarvoRemoteVersionLabel, configFile)

 private:
  void OnCreated() override {
    _label = Owner().Require<Label>();
    std::string digits;
    for (const NarvoConfigurableFeature& feature : configFile->configurableFeatures) {
      digits += fmt::format("{}{:d}", digits.empty() ? "" : ".", feature.featureState);
    }
    _label->text = fmt::format("v.{} - {}", Application::Version(), digits);
  }

  /// The text label on the same object.
  Ref<Label> _label;
};
REGISTER_TYPE(NarvoRemoteVersionLabel);

}  // namespace tresses
