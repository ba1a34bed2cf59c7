/*
 * Declares the installer that supplies the requests config; `InstallBindings` dereferences
 * `config`, so it must be set.
 */
#pragma once

#include "flow/requests/customer_request_config.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

struct CustomerRequestsInstaller : Installer {
  Asset<CustomerRequestsConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(CustomerRequestsInstaller, config)
};

}  // namespace tresses
