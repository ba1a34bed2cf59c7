#pragma once

#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

/// Loops one theme while a stage is played and another in between.
class IMusicService : public Service {
 public:
  Event<> OnMusicEnabledChanged;

  virtual bool IsMusicEnabled() const = 0;
  virtual void ToggleMusicEnabled() = 0;
};

}  // namespace tresses
