#pragma once

#include "platform/core/random.hpp"
#include "platform/render/particles/particle_settings.hpp"
#include "platform/scene/transform.hpp"

namespace tresses {

/// A particle as it was born. All about it follows from that and its age, so it flies alike at any frame rate
/// and costs next to nothing unless it is drawn.
struct Particle {
  Vec3 origin, velocity;  ///< in the world's space or the emitter's, as the settings say
  float scale;            ///< the emitter's at birth
  float size, angle, spin, tumble;
  Color color;
  float lifetime, age;

  /// `serial` counts the emitter's particles.
  static Particle Born(const ParticleSettings& settings, const Transform& emitter, RandomStream& random,
                       uint16_t serial);

  Vec3 WorldPosition(const ParticleSettings& settings, const Transform& emitter) const;
};

}  // namespace tresses
