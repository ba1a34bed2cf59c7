#pragma once

#include <string_view>

#include "platform/core/event.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

/// The placements of interstitials.
struct AdLocations {
  static constexpr std::string_view INTER_STAGE_FINISHED = "Inter_StageFinished";
  static constexpr std::string_view INTER_STAGE_FAILED = "Inter_StageFailed";
  static constexpr std::string_view INTER_SEGMENT_FINISHED = "Inter_SegmentFinished";
};

/// The game's only door to advertising.
class IAdsService : public Service {
 public:
  /// With the placement, before the SDK is asked and whatever it answers.
  Event<std::string_view> OnInterstitialImpression;
  Event<std::string_view> OnInterstitialCompleted;

  /// True when one shows: this service then carries the stage flow on once it has closed. Otherwise that is
  /// up to the caller.
  virtual bool TryShowInterstitial(std::string_view location) = 0;
};

struct AdsInstaller : Installer {
  void InstallBindings(Container& container) override;

  REFLECT(AdsInstaller)
};

}  // namespace tresses
