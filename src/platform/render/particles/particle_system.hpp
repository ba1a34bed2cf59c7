#pragma once

#include <span>

#include "platform/render/particles/particle.hpp"
#include "platform/render/renderer.hpp"

namespace tresses {

/// An effect of many small pictures that face the camera, drawn in one call. It runs in game time, on random
/// numbers of its own. Switching it off ends its particles. Without a material it takes that of sprites.
class ParticleSystem final : public Renderer, public ParticleSettings {
 public:
  Asset<Texture> sprite;
  bool playOnEnable = false;

  /// These reach the effects on the active objects below too. Neither harms the particles that live.
  /// `Play` starts the duration and its bursts anew.
  void Play();
  void Stop();
  bool IsEmitting() const { return _emitting; }
  std::span<const Particle> Particles() const { return _particles; }

  static void StepAll();

  Geometry GeometryFor(const Camera& camera) override;
  void Check(const Checker& check) const override { CheckSettings(check); }

  BOOST_DESCRIBE_CLASS(ParticleSystem, (Renderer, ParticleSettings), (sprite, playOnEnable, Play, Stop), (),
                       ())

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  void Start();
  void Step(float seconds);
  void EmitUntil(float time, float secondsLeft);
  void Emit(float age);

  RandomStream _random{0};
  uint16_t _born = 0;
  std::vector<Particle> _particles;  ///< oldest first, which is the order of drawing
  bool _emitting = false;
  float _time = 0;  ///< within the duration
  size_t _nextBurst = 0;
  float _owed = 0;  ///< the fraction of a particle that the rate has not yet made whole

  Mesh _quads{"Particles"};
  PropertyBlock _overrides;
};

}  // namespace tresses
