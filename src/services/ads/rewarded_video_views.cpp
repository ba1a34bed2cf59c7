/*
 * Both components wait for their parent window to open, then set the control on their object from
 * the SDK's readiness and raise their own static event with it.
 */
#include "services/ads/rewarded_video_views.hpp"

#include "platform/sdk/publisher_sdk.hpp"
#include "platform/ui/controls/button.hpp"
#include "services/windows/window.hpp"

namespace tresses {

REGISTER_TYPE(RewardedVideoButton);
REGISTER_TYPE(RewardedVideoCanvasGroup);

void RewardedVideoButton::OnCreated() {
  ParentWindowOf(*this).Opened.Add(this, [this] {
    const bool ready = IPublisherSdk::Get().IsRewardedVideoReady();
    Owner().Require<Button>().interactable = ready;
    RewardedLocation.Raise(adType, ready);
  });
}

void RewardedVideoCanvasGroup::OnCreated() {
  IPublisherSdk::Get().OnRewardedVideoReadyChanged.Add(this, [this](bool ready) { _ready = ready; });
  // Uses the stored flag, so a change announced while the window is open shows only at its next
  // opening.
  ParentWindowOf(*this).Opened.Add(this, [this] {
    Owner().Require<CanvasGroup>().SetShown(_ready);
    RewardedLocation.Raise(adType, _ready);
  });
}

}  // namespace tresses
