/*
 * Shortens locks of hair where short rays from the blades hit them. Each frame casts the fan, and
 * Cut records every accepted hit in its lock and adds to the frame's cut amount. OnFrame then
 * raises the event, renews the mean, moves falling locks on and writes each lock's state to its
 * material. The frame's cut amount finally drives the clippings. Initialize has to supply the
 * locks first.
 */
#include "hair/cutting/hair_raycaster.hpp"

#include "platform/core/random.hpp"
#include "platform/physics/physics.hpp"

namespace tresses {
namespace {

constexpr int kRaycastsAmount = 5;
constexpr float kRaycastDistance = 0.05f;
/// How far a ray strays to either side for each metre ahead.
constexpr float kRaycastRandomness = 0.5f;

constexpr float kCutToEmissionMultiplier = 500;
/// The clippings come from a column below the blades, which is as tall as the cut was long.
constexpr float kEmitterSizeBase = 0.01f, kEmitterSizeMax = 0.1f, kEmitterSizeMultiplier = 30;

}  // namespace

REGISTER_TYPE(HairRaycaster);

// Starts over for a new style, with all its locks uncut.
void HairRaycaster::Initialize(const HairBaseView& hairObject, Color particlesColor) {
  _raycastLayerMask = LayerMask::Of("Hair");
  _locks.clear();
  for (const Ref<HairCuttingMesh>& mesh : hairObject.hairCuttingMeshes) _locks.push_back({mesh});
  _hairBaseColor = particlesColor;
  _totalCutAmount = 0;
}

void HairRaycaster::OnFrame() {
  _currentCutAmount = 0;
  CastFan();
  // Raised once after the whole fan. The mean is renewed only below, so listeners still read the
  // previous frame's TotalCutAmount.
  if (_currentCutAmount > 0) OnHairCut.Raise();

  _totalCutAmount = 0;
  for (Lock& lock : _locks) {
    // One of four locks cut to 0.6 makes a mean of 0.15. Without locks the loop does not run, so
    // nothing is divided by 0.
    _totalCutAmount += lock.cutAmount / static_cast<float>(_locks.size());
    if (lock.fallAmount > 0) lock.fallAmount = Clamp01(lock.fallAmount + Time::Delta() * kFallSpeed);
    // A stage that is skipped takes its customer away before the scissors.
    if (lock.mesh) Show(lock);
  }
  if (_particleSystem) EmitClippings();
}

void HairRaycaster::CastFan() {
  const SceneObject& blades = *_transformCached;
  for (int i = 0; i < kRaycastsAmount; ++i) {
    // At the widest, 0.5 to the side for 1 ahead, a ray leaves the forward axis by about 27
    // degrees.
    const float stray = Random::Range(-kRaycastRandomness, kRaycastRandomness);
    const Ray ray{blades.Position(), Normalized(blades.Forward() + blades.Right() * stray)};
    for (const CastHit& hit : Physics::RaycastAll(ray, _hits, kRaycastDistance, _raycastLayerMask)) Cut(hit);
  }
}

// Since v grows towards the root, a hit nearer the tip than the present cut finds no lock and
// changes nothing.
void HairRaycaster::Cut(const CastHit& hit) {
  const float v = hit.textureCoordinate.y;
  const auto lock = std::find_if(_locks.begin(), _locks.end(), [&](const Lock& candidate) {
    return candidate.mesh && candidate.mesh->hairCollider == hit.collider && candidate.cutAmount <= v;
  });
  if (lock == _locks.end()) return;

  // `exchange` stores the new cut and returns the old one: going from 0.2 to 0.5 adds 0.3.
  _currentCutAmount += v - std::exchange(lock->cutAmount, v);
  lock->mesh->DisableColliderTemporarily();
  lock->mesh->OnShortened.Raise(v);
  if (v <= lock->mesh->hairFallUVPositionY) return;
  // An amount above 0 is what marks a lock as falling, for OnFrame as well as for Show.
  lock->fallAmount += Time::Delta() * kFallSpeed;
  // This outlasts the temporary pause above, whose timer no longer runs once the permanent flag is
  // set.
  lock->mesh->DisableColliderPermanently();
}

void HairRaycaster::Show(const Lock& lock) {
  Material& material = lock.mesh->hairRenderer->OwnMaterial();
  const bool falling = lock.fallAmount > 0;
  // A lock cut to 0.3 shows 0.7 of itself. Once it falls, the reveal stays as last written, so the
  // lock drops at the length it had before the final cut.
  if (!falling) {
    material.SetFloat(kSwitchDirProperty, 0);
    material.SetFloat(kRevealProperty, 1 - lock.cutAmount);
  }
  material.SetFloat(kIsFallingProperty, falling ? 1 : 0);
  material.SetFloat(kFallAmountProperty, lock.fallAmount);
}

void HairRaycaster::EmitClippings() {
  ParticleSystem& clippings = *_particleSystem;
  const bool cutting = _currentCutAmount > 0;
  // Play and Stop are called only when the state has to change, not in every frame.
  if (cutting && !clippings.IsEmitting()) clippings.Play();
  if (!cutting && clippings.IsEmitting()) clippings.Stop();

  clippings.startColor = _hairBaseColor;
  clippings.rateMultiplier = _currentCutAmount * kCutToEmissionMultiplier;
  // A cut of 0.2 gives a height of 0.06, and from about 0.33 on the limit of 0.1 holds.
  const float height =
      std::min(_currentCutAmount * kEmitterSizeBase * kEmitterSizeMultiplier, kEmitterSizeMax);
  clippings.shapeScale = {kEmitterSizeBase, height, kEmitterSizeBase};
  // Lowering the centre by half the height keeps the top of the column at the emitter, whatever
  // its height.
  clippings.shapePosition = {0, -height / 2, 0};
}

}  // namespace tresses
