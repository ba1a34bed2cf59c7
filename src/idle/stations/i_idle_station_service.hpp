#pragma once

#include "platform/inject/container.hpp"

namespace tresses {

class IdleStationSpot;
class IdleStationView;

/// Sells, builds and remembers the work stations, and pays what they earn.
class IIdleStationService : public Service {
 public:
  /// The first station with room in its queue, or null.
  virtual IdleStationView* GetAvailableStation() const = 0;
  /// Does nothing when the spot is taken or the gold does not suffice.
  virtual void PurchaseStationAtSpot(IdleStationSpot& spot) = 0;
};

}  // namespace tresses
