#include "minigames/shared/point_marker.hpp"

#include "platform/core/time.hpp"

namespace tresses {
namespace {

constexpr float kFadeDelay = 1;  // seconds
constexpr float kFadeAmount = 0;
constexpr float kFadeSpeed = 8, kScaleSpeed = 8;  // per second
constexpr float kStartingScaleFactor = 0.75f;

}  // namespace

void PointMarker::OnCreated() {
  _finishedScale = _spriteTransform->LocalScale();
  _startingScale = _finishedScale * kStartingScaleFactor;
  _spriteTransform->SetLocalScale(_startingScale);
  _defaultSprite = _spriteRenderer->sprite;
}

bool PointMarker::Finish(bool success) {
  if (std::exchange(isFinished, true)) return false;
  _fadeTimer = kFadeDelay;
  _spriteRenderer->sprite = success ? finishedSuccessSprite : finishedFailureSprite;
  return true;
}

void PointMarker::Reopen() {
  isFinished = false;
  _spriteRenderer->sprite = _defaultSprite;
  _spriteRenderer->color = kWhite;
  _spriteTransform->SetLocalScale(_startingScale);
}

void PointMarker::OnFrame() {
  if (isFinished && Fades()) {
    _fadeTimer -= Time::Delta();
    const float opacity = Approach(_spriteRenderer->color.a, _fadeTimer > 0 ? 1 : kFadeAmount, kFadeSpeed);
    _spriteRenderer->color = kWhite.WithAlpha(opacity);
  }
  const Vec3 scale = isFinished ? _finishedScale : _startingScale;
  _spriteTransform->SetLocalScale(Approach(_spriteTransform->LocalScale(), scale, kScaleSpeed));
}

}  // namespace tresses
