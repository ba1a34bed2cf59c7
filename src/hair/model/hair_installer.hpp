/*
 * Puts both hair configs into the container and binds the hair and tying services that work with
 * them.
 */
#pragma once

#include "hair/model/hair_config.hpp"
#include "hair/tying/hair_tying_config.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

struct HairInstaller : Installer {
  Asset<HairConfig> config;
  Asset<HairTyingConfig> tyingConfig;

  void InstallBindings(Container& container) override;

  REFLECT(HairInstaller, config, tyingConfig)
};

}  // namespace tresses
