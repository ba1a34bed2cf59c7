/*
 * Binds the lighting config and service for injection, and applies one configured intensity to the
 * scene's light when the view is constructed.
 */
#include "services/lighting/lighting_setting.hpp"

namespace tresses {

class LightingSettingService final : public ILightingSettingService {};

REGISTER_TYPE(LightingSettingConfig);
REGISTER_TYPE(LightingSettingView);

void LightingSettingView::Construct(const LightingSettingConfig& config) {
  Log::Info("Construct");
  Log::Info("setting GP light");
  // Replaces whatever intensity the light had before.
  directionalLight->intensity = config.GPIntensity;
}

void LightingSettingInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  container.Bind<ILightingSettingService, LightingSettingService>(ECreation::NonLazy);
}

}  // namespace tresses
