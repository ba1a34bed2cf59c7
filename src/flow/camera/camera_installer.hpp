/*
 * Binds the camera's config and its service into the container, from one asset.
 */
#pragma once

#include "flow/camera/camera_config.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

struct CameraInstaller : Installer {
  Asset<CameraConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(CameraInstaller, config)
};

}  // namespace tresses
