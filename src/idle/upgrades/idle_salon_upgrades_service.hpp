#pragma once

#include "platform/inject/container.hpp"

namespace tresses {

/// The decorations of the idle salons.
class IIdleSalonUpgradesService : public Service {
 public:
  /// Whether the player can afford a decoration of the current salon. False before a run's first interlude.
  virtual bool IsSalonUpgradable() = 0;
};

}  // namespace tresses
