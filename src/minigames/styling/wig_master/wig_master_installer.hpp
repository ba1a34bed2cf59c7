/*
 * Carries the bangs' config asset into the container, together with the service that reads it.
 */
#pragma once

#include "minigames/styling/wig_master/wig_master_config.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

struct WigMasterInstaller : Installer {
  Asset<WigMasterBaseHairConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(WigMasterInstaller, config)
};

}  // namespace tresses
