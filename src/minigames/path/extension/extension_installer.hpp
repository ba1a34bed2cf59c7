/*
 * Holds the config asset of the strand-placing game and declares the installer that binds its
 * services.
 */
#pragma once

#include "minigames/path/extension/config/extension_config.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

struct HairExtensionPathInstaller : Installer {
  Asset<HairExtensionPathConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(HairExtensionPathInstaller, config)
};

}  // namespace tresses
