#include "minigames/path/extension/paths/spawn_points.hpp"

#include "platform/core/time.hpp"

namespace tresses {

namespace {

constexpr float kFadeDelay = 1;  // seconds
constexpr float kFadeAmount = 0;
constexpr float kFadeSpeed = 8;
constexpr float kStartingScaleFactor = 0.75f;
constexpr float kScaleSpeed = 8;

}  // namespace

REGISTER_TYPE(HairExtensionSpawnPointView);

void HairExtensionSpawnPointView::OnCreated() {
  transformCached = Owner();
  _spawnPointService->AddPathPoint(*attachedCollider, *this);
  _finishedScale = _spriteTransform->LocalScale();
  _startingScale = _finishedScale * kStartingScaleFactor;
  _spriteTransform->SetLocalScale(_startingScale);
}

void HairExtensionSpawnPointView::OnFrame() {
  if (isFinished) {
    _fadeTimer -= Time::Delta();
    const float opacity = Approach(_spriteRenderer->color.a, _fadeTimer > 0 ? 1 : kFadeAmount, kFadeSpeed);
    _spriteRenderer->color = kWhite.WithAlpha(opacity);
  }
  const Vec3 scale = isFinished ? _finishedScale : _startingScale;
  _spriteTransform->SetLocalScale(Approach(_spriteTransform->LocalScale(), scale, kScaleSpeed));
}

void HairExtensionSpawnPointView::SetFinished(bool success) {
  if (std::exchange(isFinished, true)) return;
  _fadeTimer = kFadeDelay;
  _spriteRenderer->sprite = success ? finishedSuccessSprite : finishedFailureSprite;
  if (success) _particleSystem->Play();
}

void HairExtensionSpawnPointView::Reset() {
  transformCached = Owner();
  _spriteRenderer = Owner().GetInChildren<SpriteRenderer>();
  attachedCollider = Owner().GetInChildren<Collider>();
  _particleSystem = Owner().GetInChildren<ParticleSystem>();
}

void HairExtensionSpawnPointView::AutoSetStrandAttachPosition() {
  const Vec3 tilt = Owner().LocalEuler();
  strandAttachPoint->SetLocalEuler({-tilt.x, 0, -tilt.z});
}

void HairExtensionSpawnPointView::Check(const Checker& check) const {
  check.That(hairStrandIndex >= 0, "hairStrandIndex", "it must not be negative");
}

void HairExtensionSpawnPointService::AddPathPoint(Collider& collider, HairExtensionSpawnPointView& point) {
  if (!Find(collider)) _pathPoints.push_back({collider, point});
}

HairExtensionSpawnPointView& HairExtensionSpawnPointService::GetPathPoint(const Collider& collider) const {
  const Entry* entry = Find(collider);
  if (!entry) Fail("{} is no point of the path", collider.Owner().Path());
  return *entry->point;
}

const HairExtensionSpawnPointService::Entry* HairExtensionSpawnPointService::Find(
    const Collider& collider) const {
  for (const Entry& entry : _pathPoints) {
    if (entry.collider.Get() == &collider) return &entry;
  }
  return nullptr;
}

}  // namespace tresses
