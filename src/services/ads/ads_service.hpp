#pragma once

#include <map>
#include <string_view>

#include "flow/gameplay_states/gameplay_state.hpp"
#include "platform/core/event.hpp"
#include "platform/inject/installer.hpp"

namespace tresses {

/// The placements of interstitials.
struct AdLocations {
  static constexpr std::string_view INTER_STAGE_FINISHED = "Inter_StageFinished";
  static constexpr std::string_view INTER_STAGE_FAILED = "Inter_StageFailed";
  static constexpr std::string_view INTER_SEGMENT_FINISHED = "Inter_SegmentFinished";
};

REFLECTED_ENUM(ERewardedVideoType, None)

struct AdsConfig : Config {
  /// Seconds from the end of a state to the interstitial between it and the next.
  float defaultMidLevelInterstitialDelay = 2;
  /// The exceptions, as two parallel lists.
  std::vector<EGameplayState> customMidLevelInterstitialState;
  std::vector<float> customMidLevelInterstitialDelay;

  /// Builds the table of the exceptions. It fails when a state repeats or lacks its delay.
  void Initialize();
  float GetMidLevelInterstitialDelayForState(EGameplayState state) const;

  void Check(const Checker& check) const override;

  REFLECT(AdsConfig, defaultMidLevelInterstitialDelay, customMidLevelInterstitialState,
          customMidLevelInterstitialDelay)

 private:
  std::map<EGameplayState, float> _delays;
};

/// The game's only door to advertising.
class IAdsService : public Service {
 public:
  /// With the placement, before the SDK is asked and whatever it answers.
  Event<std::string_view> OnInterstitialImpression;
  Event<std::string_view> OnInterstitialCompleted;
  /// Never raised so far: the game shows no rewarded videos.
  Event<ERewardedVideoType> OnRewardedVideoImpression, OnRewardedVideoCompleted;

  virtual bool IsRewardedVideoReady() const = 0;
  /// True when one shows: this service then carries the stage flow on once it has closed. Otherwise that is
  /// up to the caller.
  virtual bool TryShowInterstitial(std::string_view location) = 0;
};

struct AdsInstaller : Installer {
  Asset<AdsConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(AdsInstaller, config)
};

}  // namespace tresses
