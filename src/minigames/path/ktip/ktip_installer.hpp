/*
 * Holds the config asset from which the K-tip game's bindings are made.
 */
#pragma once

#include "minigames/path/ktip/ktip_config.hpp"

namespace tresses {

struct KTipExtensionInstaller : Installer {
  Asset<KTipExtensionConfig> _config;

  void InstallBindings(Container& container) override;

  REFLECT(KTipExtensionInstaller, _config)
};

}  // namespace tresses
