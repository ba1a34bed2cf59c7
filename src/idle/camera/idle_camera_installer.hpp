#pragma once

#include "platform/inject/container.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

/// Puts the camera where it waits while the salons load. The player cannot drag it.
class IIdleCameraService : public Service {};

struct IdleCameraConfig : Config {
  /// Reserved for dragging.
  float moveSpeed = 1;

  REFLECT(IdleCameraConfig, moveSpeed)
};

struct IdleCameraInstaller : Installer {
  Asset<IdleCameraConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(IdleCameraInstaller, config)
};

}  // namespace tresses
