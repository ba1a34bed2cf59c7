/*
 * Runs particle effects and draws each as a single mesh of quads. StepAll advances the effects
 * that OnEnabled has put on the Roster: Step ages the particles and removes the dead, EmitUntil
 * works out which births are due, and Emit adds them. GeometryFor rebuilds the quads from the
 * living particles for the camera that asks, and changes no particle.
 */
#include "platform/render/particles/particle_system.hpp"

#include "platform/core/roster.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/color_space.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace tresses {
namespace {

/// Edge-on, a tumbling particle keeps this share of its width, or it would flicker.
constexpr float kThinnest = 0.15f;

// `right` and `up` span the full width and height, so the corners lie half of each from the
// centre.
void AddQuad(MeshData& mesh, Vec3 center, Vec3 right, Vec3 up, Vec4 color) {
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.positions.push_back(center + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
    mesh.uv0.emplace_back(corner, 0);
    mesh.colors.push_back(color);
  }
  // The two triangles share the diagonal from corner 0 to 2. The second quad starts at vertex 4
  // and gets the indices 4, 5, 6, 4, 6, 7.
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::OnCreated() {
  if (materials.empty()) materials.push_back(LoadAsset<Material>(SpriteRenderer::kDefaultMaterial));
  // Mixing in the path gives effects made in the same frame under different paths different seeds.
  // Overflow merely wraps, as the number is unsigned.
  uint64_t seed = Time::Frame();
  for (const char letter : Owner().Path()) seed = seed * 131 + letter;
  _random = RandomStream(seed);
  _born = static_cast<uint16_t>(_random.Next());  // or the halos of one effect would line up

  // Room for a full effect, at 4 vertices and 6 indices a quad: 128 particles take 512 and 768. If
  // `maxParticles` is raised later, the lists grow as needed.
  const size_t most = maxParticles;
  _particles.reserve(most);
  MeshData& mesh = _quads.Edit();
  mesh.positions.reserve(4 * most);
  mesh.uv0.reserve(4 * most);
  mesh.colors.reserve(4 * most);
  mesh.indices.reserve(6 * most);
  _overrides.SetTexture(kMainTextureProperty, sprite);
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  Roster<ParticleSystem>::Join(*this);
  // Starts this effect alone, since those below have a `playOnEnable` of their own.
  if (playOnEnable) Start();
}

void ParticleSystem::OnDisabled() {
  Renderer::OnDisabled();
  Roster<ParticleSystem>::Leave(*this);
  _emitting = false;
  _particles.clear();
}

void ParticleSystem::Play() {
  if (!Owner().IsActive()) return;
  Owner().ForEachInChildren<ParticleSystem>(EInclude::ActiveOnly,
                                            [](ParticleSystem& effect) { effect.Start(); });
}

void ParticleSystem::Stop() {
  Owner().ForEachInChildren<ParticleSystem>(EInclude::ActiveOnly,
                                            [](ParticleSystem& effect) { effect._emitting = false; });
}

// `_owed` is left as it is, so a looping effect carries its fraction of a particle into the next
// round.
void ParticleSystem::Start() {
  _emitting = IsEnabled();
  _time = 0;
  _nextBurst = 0;
}

void ParticleSystem::StepAll() {
  if (Time::Delta() > 0)
    Roster<ParticleSystem>::ForEach([](ParticleSystem& effect) { effect.Step(Time::Delta()); });
}

void ParticleSystem::Step(float seconds) {
  // Ageing comes before emitting, because Emit gives new particles their age at the end of the
  // frame and they would otherwise age twice.
  for (Particle& particle : _particles) particle.age += seconds;
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // Splits a frame that crosses the end of the duration. With a duration of 1, `_time` at 0.9 and
  // a step of 0.25, it emits up to 1 with 0.15 left over, and a loop then emits up to 0.15 of the
  // next round.
  while (_emitting && _time + seconds >= duration) {
    seconds -= std::max(duration - _time, 0.0f);
    EmitUntil(duration, seconds);
    Start();
    // Set after Start, which turns emitting on again. A loop of almost no duration must end here,
    // as its rounds would use up no time and the while would not finish.
    _emitting = loop && duration > Time::kSlack;
  }
  if (_emitting) EmitUntil(_time + seconds, 0);
}

/// Each particle is born at its own moment, and so is already a little old at the end of the frame, which is
/// `secondsLeft` after `time`.
void ParticleSystem::EmitUntil(float time, float secondsLeft) {
  for (; _nextBurst < bursts.size() && bursts[_nextBurst].time <= time; ++_nextBurst) {
    const ParticleBurst& burst = bursts[_nextBurst];
    // Emit refuses particles beyond `maxParticles`, so a larger count would only repeat the loop
    // in vain.
    for (int i = 0; i < std::min(burst.count, maxParticles); ++i) Emit(time - burst.time + secondsLeft);
  }
  if (const float perSecond = rate * rateMultiplier; perSecond > 0) {
    // At 10 a second, 0.25 seconds make 2.5 particles. The loop leaves 1.5 and then 0.5, so the
    // two are born at ages 0.15 and 0.05, and the half is kept. The cap limits the births after a
    // long frame.
    _owed = std::min(_owed + perSecond * (time - _time), static_cast<float>(maxParticles));
    while (_owed >= 1) Emit(--_owed / perSecond + secondsLeft);
  }
  _time = time;
}

void ParticleSystem::Emit(float age) {
  if (std::ssize(_particles) >= maxParticles) return;
  Particle particle = Particle::Born(*this, Owner(), _random, _born++);
  particle.age = age;
  // In a long frame a particle can outlive its lifetime before it is ever drawn. Its serial and
  // random draws are used up all the same.
  if (age < particle.lifetime) _particles.push_back(particle);
}

Geometry ParticleSystem::GeometryFor(const Camera& camera) {
  if (_particles.empty() || !sprite) return {};
  _overrides.SetTexture(kMainTextureProperty, sprite);
  // At least 1 pixel, so that the division below is not by 0. A picture of 64 by 32 has the
  // proportions 1 and 0.5.
  const Vec2 pixels = glm::max(sprite->Size(), 1);
  const Vec2 proportions = pixels / std::max(pixels.x, pixels.y);
  const Quat facing = camera.Owner().Rotation();

  MeshData& mesh = _quads.Edit();
  mesh.Clear();
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    const Quat turn = facing * AngleAxis(particle.angle + particle.spin * particle.age, kForward);
    const Vec2 extent = proportions * (particle.size * particle.scale * SizeAt(life));
    // Tumbling is shown by narrowing the quad, which still faces the camera: at 60 degrees it has
    // half its width.
    const float width = std::max(std::abs(std::cos(glm::radians(particle.tumble * particle.age))), kThinnest);
    AddQuad(mesh, particle.WorldPosition(*this, Owner()), turn * kRight * (extent.x * width),
            turn * kUp * extent.y, ToLinear(particle.color * ColorAt(life)));
  }
  // These point to members, and the next call refills the same quads.
  return {.mesh = &_quads, .overrides = &_overrides};
}

}  // namespace tresses
