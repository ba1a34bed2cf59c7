/*
 * Declares the light's tunable intensities, the view that applies one of them, and the installer
 * that binds the config which `Construct` takes.
 */
#pragma once

#include "platform/inject/installer.hpp"
#include "platform/render/light.hpp"

namespace tresses {

/// The key light's intensity for each app store. Only the second applies.
struct LightingSettingConfig : Config {
  float iOSIntensity = 1;
  float GPIntensity = 1;

  REFLECT(LightingSettingConfig, iOSIntensity, GPIntensity)
};

class ILightingSettingService : public Service {};

class LightingSettingView final : public Component {
 public:
  Ref<Light> directionalLight;

  void Construct(const LightingSettingConfig& config);
  // Switches the light's whole object, so everything else on that object goes with it. The
  // intensity is left as it is.
  void ToggleLights(bool on) const { directionalLight->Owner().SetActive(on); }

  REFLECT(LightingSettingView, directionalLight)
};

struct LightingSettingInstaller : Installer {
  Asset<LightingSettingConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(LightingSettingInstaller, config)
};

}  // namespace tresses
