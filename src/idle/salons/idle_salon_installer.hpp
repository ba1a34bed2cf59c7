/*
 * Puts the two salon configs and the three salon services into the container; each Bind function
 * is defined in the .cpp of its service, whose class sits in an anonymous namespace and can be
 * named only there.
 */
#pragma once

#include "idle/salons/idle_salon_config.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

struct IdleSalonInstaller : Installer {
  Asset<IdleSalonConfig> config;
  Asset<IdleSalonNamesConfig> namesConfig;

  void InstallBindings(Container& container) override {
    container.BindInstance(*config);
    container.BindInstance(*namesConfig);
    BindSalonService(container);
    BindSaveService(container);
    BindSpawnService(container);
  }

  REFLECT(IdleSalonInstaller, config, namesConfig)

 private:
  static void BindSalonService(Container& container);
  static void BindSaveService(Container& container);
  static void BindSpawnService(Container& container);
};

}  // namespace tresses
