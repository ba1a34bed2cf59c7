#pragma once

#include <string>

#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

class IdleSalonSetView;

/// Keeps the current salon and its neighbours placed in the salons' scene. Its events carry salon ids.
class IIdleSalonSpawnService : public Service {
 public:
  /// Once in each interlude, when its first salons stand.
  Event<> OnAllSalonSpawned;
  Event<const std::string&> OnSalonSpawned;
  /// Not raised for a salon that leaves the neighbourhood: its decorations wait for it to come back.
  Event<const std::string&> OnSalonDestroyed;

  /// Null when that salon is not placed.
  virtual IdleSalonSetView* GetSalonTransform(std::string_view salonId) const = 0;
  /// An unknown id selects the first salon.
  virtual void SelectSalonFromMap(std::string_view salonId) = 0;
};

}  // namespace tresses
