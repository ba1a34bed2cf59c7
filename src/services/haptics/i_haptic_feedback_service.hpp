#pragma once

#include "platform/host/device.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

/// Short pulses for what happens in the game. One that follows another too closely is dropped, unless forced.
class IHapticFeedbackService : public Service {
 public:
  virtual void TriggerHaptics(EHapticType type, bool force) = 0;
  /// Forced; the others are not.
  virtual void TriggerHairAttached() = 0;
  virtual void TriggerHairPulling() = 0;
  virtual void TriggerStrandBraiding() = 0;
  virtual void TriggerStarPositive() = 0;
  virtual void TriggerStarNegative() = 0;
  virtual void TriggerHairCut() = 0;
  virtual void TriggerLightHaptics() = 0;
};

}  // namespace tresses
