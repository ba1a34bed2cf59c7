#include "minigames/shared/point_marker.hpp"

#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {
namespace {

constexpr float kFadeDelay = 1;  // seconds
constexpr float kFadeAmount = 0;
constexpr float kFadeSpeed = 8, kScaleSpeed = 8;  // per second
constexpr float kStartingScaleFactor = 0.75f;
// Of the cosine between the marker's face and the way to the camera: a marker lying on the hair where it
// turns away would show as a sliver standing out of the outline, so it fades out between these.
constexpr float kEdgeOnHidden = 0.15f, kEdgeOnShown = 0.35f;

/// 1 for a marker that faces the camera, falling to 0 as it is seen edge-on.
float FacingOpacity(const SceneObject& sprite) {
  const Camera* camera = Camera::Main();
  if (!camera) return 1;
  const Vec3 toCamera = glm::normalize(camera->Owner().Position() - sprite.Position());
  const float facing = std::abs(glm::dot(sprite.Forward(), toCamera));
  return glm::smoothstep(kEdgeOnHidden, kEdgeOnShown, facing);
}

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
  _opacity = 1;
  _spriteTransform->SetLocalScale(_startingScale);
}

void PointMarker::FadeAway(float seconds) { TweenField(*this, &PointMarker::_leaving, 0, seconds); }

void PointMarker::OnFrame() {
  if (isFinished && Fades()) {
    _fadeTimer -= Time::Delta();
    _opacity = Approach(_opacity, _fadeTimer > 0 ? 1 : kFadeAmount, kFadeSpeed);
  }
  _spriteRenderer->color = kWhite.WithAlpha(_opacity * _leaving * FacingOpacity(*_spriteTransform));
  const Vec3 scale = isFinished ? _finishedScale : _startingScale;
  _spriteTransform->SetLocalScale(Approach(_spriteTransform->LocalScale(), scale, kScaleSpeed));
}

}  // namespace tresses
