/*
 * Binds the interlude's config and its service; the body sits with the service's code.
 */
#pragma once

#include "idle/interlude/idle_config.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

struct IdleInstaller : Installer {
  Asset<IdleConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(IdleInstaller, config)
};

}  // namespace tresses
