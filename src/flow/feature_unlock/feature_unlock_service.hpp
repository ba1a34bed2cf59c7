#pragma once

#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

struct FeatureUnlockConfig;

/// The step between two customers: it shows how near the next feature is, and then moves on to the next
/// stage.
class IFeatureUnlockService : public Service {
 public:
  /// A new figure is ready to be shown.
  Event<> OnProgressChanged;
  /// The figure is 100 %, and the game waits for `ClaimFeature`.
  Event<> OnUnlocked;
  Event<> OnClaimed;
  /// The step is over, shown or not; the next stage follows at once.
  Event<> OnShowUnlockFinished;

  /// The feature that is being approached; null when none is left.
  virtual const FeatureUnlockConfig* CurrentUnlockedFeature() const = 0;
  /// From 0 to 1.
  virtual float CurrentUnlockProgress() const = 0;

  /// Does nothing unless a feature waits to be claimed.
  virtual void ClaimFeature() = 0;
};

}  // namespace tresses
