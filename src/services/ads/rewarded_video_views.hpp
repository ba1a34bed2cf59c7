#pragma once

#include "platform/scene/component.hpp"
#include "services/ads/ads_service.hpp"

namespace tresses {

/// Whenever the window around it opens, makes the button of its object usable if a rewarded video is ready.
class RewardedVideoButton final : public Component {
 public:
  /// The offer came on screen; true if a video was ready.
  static inline Event<ERewardedVideoType, bool> RewardedLocation;

  ERewardedVideoType adType = ERewardedVideoType::None;

  REFLECT(RewardedVideoButton, adType)

 private:
  void OnCreated() override;
};

/// The same for the canvas group of its object, which it shows or hides by what the SDK last announced.
class RewardedVideoCanvasGroup final : public Component {
 public:
  static inline Event<ERewardedVideoType, bool> RewardedLocation;

  ERewardedVideoType adType = ERewardedVideoType::None;

  REFLECT(RewardedVideoCanvasGroup, adType)

 private:
  void OnCreated() override;

  bool _ready = false;
};

}  // namespace tresses
