/*
 * Keeps the curtain up for a least time: the frame tick raises FadeOut once that time has passed
 * and the removal has been asked for, whichever comes first.
 */
#include "flow/fade/fade_in_service.hpp"

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace tresses {

REGISTER_TYPE(FadeInConfig);

void FadeInService::Construct(FadeInConfig& fadeInConfig, IPlayerLoop& playerLoop) {
  _fadeInConfig = &fadeInConfig;
  playerLoop.OnUpdateTick.Add(this, &FadeInService::MyUpdate);
}

void FadeInService::TriggerFadeIn() {
  Reset();
  _fadeInTrigger = true;
  Log::Info("ggggg---- trigger fade in");
  FadeIn.Raise();
}

void FadeInService::TriggerFadeOut() {
  Log::Info("ggggg---- trigger fade out");
  _fadeOutTrigger = true;
}

void FadeInService::Reset() {
  _fadeInTrigger = _timerDone = _fadeOutTrigger = false;
  _currTimerCount = 0;
}

// With a minFadeTime of 3, a TriggerFadeOut after 1 s is held back until 3 s, and one after 5 s
// takes effect on the next tick.
void FadeInService::MyUpdate() {
  if (_fadeInTrigger) {
    _currTimerCount += Time::Delta();
    if (_currTimerCount >= _fadeInConfig->minFadeTime) {
      _timerDone = true;
      Log::Info("ggggg---- ready for fadeout");
    }
  }
  if (_timerDone && _fadeOutTrigger) StartFadeout();
}

void FadeInService::StartFadeout() {
  Log::Info("ggggg---- start fadeout");
  FadeOut.Raise();
  Reset();
}

}  // namespace tresses
