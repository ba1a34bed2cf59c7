/*
 * Animates the salon's progress bar from a purchase to the completion report. UpdateBar starts a
 * chain in which the end of one step begins the next: grow, fill, shrink and, at a ratio of 1,
 * bounce and celebrate. The chain's tweens and its final report belong to `_barAnimation`, so
 * ResetBar can cut it off at any point by replacing that object.
 */
#include "core/timer/timer.hpp"
#include "idle/hud/idle_window_view.hpp"
#include "idle/upgrades/i_idle_salon_upgrades_service.hpp"
#include "platform/content/id.hpp"
#include "platform/tween/tween.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"

namespace tresses {
namespace {

const auto kFilledSound = RequiredId<SfxClipConfig>("ProgressFilled");
/// Seconds after the last bounce.
constexpr float kReportDelay = 0.25f;
constexpr float kBurstSeconds = 0.5f;

}  // namespace

void IdleWindowView::UpdateBar(Vec2 progress, bool progressDone) {
  progressBarParent->SetActive(false);
  if (progressDone) return;
  progressBarParent->SetActive(true);
  const float ratio = ShareOf(progress);
  // ResetBar leaves the fill alone, so this compares with what was last shown, perhaps for another
  // salon. Only a rise enlarges the bar first.
  if (ratio > salonProgressBar->fillAmount) {
    ScaleBar(true, [this, ratio] { FillBar(ratio); });
  } else {
    FillBar(ratio);
  }
}

void IdleWindowView::ScaleBar(bool up, std::function<void()> then) {
  TweenValue(*_barAnimation, progressBarParent->LocalScale().x, up ? progressBounceScale : 1,
             progressBarScaleTime, [this](float scale) { progressBarParent->SetLocalScale(scale); });
  // Both tweens last equally long, so hanging `then` on one of them runs it once, as they end.
  TweenValue(*_barAnimation, _progressBarOutline->color.a, up ? 1 : 0, progressBarScaleTime,
             [this](float alpha) { _progressBarOutline->color.a = alpha; })
      .OnComplete(std::move(then));
}

void IdleWindowView::FillBar(float ratio) {
  if (salonProgressBar->fillAmount != ratio) _barGlitterTransfrom->SetActive(true);
  // A purchase past the threshold asks for more than a full bar, which neither the fill nor the glitter
  // passes.
  const auto showFill = [this](float fill) {
    salonProgressBar->fillAmount = Clamp01(fill);
    _barGlitterTransfrom->SetPosition(
        Lerp(_barLeftTransform->Position(), _barRightTransform->Position(), Clamp01(fill)));
  };
  TweenValue(*_barAnimation, salonProgressBar->fillAmount, ratio, progressFillTime, showFill)
      .Ease(EEase::OutBounce)
      .OnComplete([this, ratio] {
        _barGlitterTransfrom->SetActive(false);
        ScaleBar(false, [this, ratio] {
          if (ratio == 1) BounceBar();
        });
      });
}

void IdleWindowView::BounceBar() {
  // A dialogue or an upgrade that ends during the bounce must not bring the panel back.
  _completing = true;
  Hide();
  TweenValue(*_barAnimation, progressBarParent->LocalScale().x, progressBounceScale, progressBounceTime,
             [this](float scale) { progressBarParent->SetLocalScale(scale); })
      .Ease(progressBounceEase)
      .Loop(ELoop::Yoyo, progressLoopCount)
      .OnComplete([this] { Celebrate(); });
}

void IdleWindowView::Celebrate() {
  _sfxService->PlaySfx(kFilledSound);
  _hapticsService->TriggerLightHaptics();
  burstParticle->SetActive(true);
  // Owned by the component, so the burst is switched off even if the player leaves the salon. The
  // report below belongs to `_barAnimation` and is dropped then; Open makes up for it on the next
  // visit.
  Timer::Delay(kBurstSeconds, *this, [this] { burstParticle->SetActive(false); });
  Timer::Delay(kReportDelay, *_barAnimation, [this] {
    progressBarParent->SetActive(false);
    ReportCompletion();
  });
}

void IdleWindowView::ResetBar() {
  _barAnimation.emplace();
  // The dropped chain can no longer reach EndCompletion, so the flag is cleared here.
  _completing = false;
  progressBarParent->SetLocalScale(kOne);
  _progressBarOutline->color.a = 0;
  _barGlitterTransfrom->SetActive(false);
}

}  // namespace tresses
