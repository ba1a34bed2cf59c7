#pragma once

#include "platform/content/config.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

/// Binds one feature's configs and services. A scene that lists installers gets a container of its own.
class Installer : public Config {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace tresses
