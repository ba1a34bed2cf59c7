/*
 * Declares the installer that puts the gift shop's config and service into the container.
 */
#pragma once

#include "services/unlockables/unlockables_config.hpp"

namespace tresses {

struct UnlockablesInstaller : Installer {
  Asset<UnlockablesConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(UnlockablesInstaller, config)
};

}  // namespace tresses
