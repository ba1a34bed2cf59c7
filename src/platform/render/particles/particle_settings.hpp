#pragma once

#include <vector>

#include "platform/content/curve.hpp"

namespace tresses {

/// Each particle draws a value between the two. Content gives [min, max], or one number for both.
struct FloatRange {
  float min = 0, max = min;
};
DECLARE_CODEC(FloatRange);

struct ParticleBurst {
  float time = 0;  ///< seconds after the start
  int count = 0;

  REFLECT(ParticleBurst, time, count)
};

struct ColorKey {
  float at = 0;  ///< share of the lifetime
  Color color;

  REFLECT(ColorKey, at, color)
};

/// Particles leave a `Sphere` outwards, and a `Box` along its y axis. A `Halo` is a sphere's outline as the
/// main camera sees it, brought half its depth nearer: it frames a face from any side without covering it.
REFLECTED_ENUM(EEmitterShape, Sphere, Box, Halo)

/// How an effect's particles are born and how they live. Code may change any of it while the effect plays.
/// Lengths are metres, and grow with the object's scale.
struct ParticleSettings {
  float duration = 0;  ///< seconds of emitting; bursts at 0 need none
  bool loop = false;
  std::vector<ParticleBurst> bursts;
  float rate = 0;  ///< particles a second
  float rateMultiplier = 1;
  int maxParticles = 128;  ///< none is born while so many live

  EEmitterShape shape = EEmitterShape::Sphere;
  Vec3 shapeScale = kZero;  ///< its size from side to side
  Vec3 shapePosition = kZero;
  float hollow = 0;  ///< the share of a sphere's or halo's radius that stays empty
  float spread = 0;  ///< degrees by which particles stray from a box's axis

  FloatRange lifetime{1};  ///< seconds
  FloatRange size{0.05f};  ///< of the picture's longer side
  FloatRange speed;
  FloatRange angle;   ///< degrees on the screen at birth
  FloatRange spin;    ///< degrees a second
  FloatRange tumble;  ///< degrees a second about its own axis, like falling paper
  Color startColor;
  std::vector<Color> palette;  ///< each particle is also tinted with one of these

  float gravity = 0;  ///< metres per second squared; below 0 they rise
  float drag = 0;     ///< per second
  /// Factors, over the lifetime from 0 to 1.
  Curve sizeOverLife;
  std::vector<ColorKey> colorOverLife;
  /// Whether particles stay behind when the object moves. Not to be changed while any live.
  bool worldSpace = true;

  float SizeAt(float life) const { return sizeOverLife.Keys().empty() ? 1 : sizeOverLife.Evaluate(life); }
  Color ColorAt(float life) const;
  void CheckSettings(const Checker& check) const;

  REFLECT(ParticleSettings, duration, loop, bursts, rate, rateMultiplier, maxParticles, shape, shapeScale,
          shapePosition, hollow, spread, lifetime, size, speed, angle, spin, tumble, startColor, palette,
          gravity, drag, sizeOverLife, colorOverLife, worldSpace)
};

}  // namespace tresses
