#pragma once

#include <string>

#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

/// Unlocks the salon after a completed one, and carries the player's choice on the map.
class IIdleAscensionService : public Service {
 public:
  /// The map should open. Raised with true, before the new salon's record is unlocked.
  Event<bool> OnAscesionStarted;
  Event<const std::string&> OnSalonSelectedFromMap;
  Event<> OnAscesionClosed;

  /// An entry of the map was tapped.
  virtual void OnSalonSelected(const std::string& salonId) = 0;
};

/// Handles each salon's completion, once: its dialogue, and then its saved flag.
class IIdleAscensionNarrationService : public Service {
 public:
  /// The flag is saved.
  Event<> OnSalonProgressCompleted;
  /// Before the dialogue of any salon but the last.
  Event<> OnCallBackBeforeNarration;

  /// Of the latest completion: the salon whose bar filled, wherever the player has gone since.
  virtual int CompletedSalonIndex() const = 0;
};

}  // namespace tresses
