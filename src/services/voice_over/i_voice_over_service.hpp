#pragma once

#include "platform/inject/container.hpp"

namespace tresses {

/// Speaks for the customers, by itself, and for the announcer.
class IVoiceOverService : public Service {
 public:
  virtual void PlayAnnouncement() = 0;
};

}  // namespace tresses
