#pragma once

#include "hair/model/hair_config.hpp"
#include "platform/core/event.hpp"

namespace tresses {

/// Ties the hair up before the states that need it out of the way, and lets it down into the final style.
class IHairTyingService : public Service {
 public:
  Event<> OnHairStateChanged;
  /// The change is being played with the hands, and so takes a while.
  Event<> OnHairTyingPlayed;

  /// The style that shows, or is about to.
  virtual EHairType HairState() const = 0;
};

}  // namespace tresses
