/*
 * Creates particles and works out where they are at a given age. Particle::Born makes all the
 * random draws, first in the emitter's space, and moves the result into the world's space if the
 * settings ask for it. WorldPosition computes the place from those values and the age alone,
 * without steps from frame to frame.
 */
#include "platform/render/particles/particle.hpp"

#include "platform/render/camera.hpp"

namespace tresses {
namespace {

float Draw(RandomStream& random, FloatRange range) { return random.Range(range.min, range.max); }

/// Spread evenly over all directions within `degrees` of up.
Vec3 DrawDirection(RandomStream& random, float degrees) {
  // Slices of equal height on a unit sphere have equal areas, so an even draw of the height
  // spreads the directions evenly, where an even draw of the angle would crowd them around up. 60
  // degrees gives heights from 0.5 to 1, and 180 the whole sphere.
  const float height = random.Range(std::cos(glm::radians(degrees)), 1.0f);
  const float turn = random.Range(0.0f, glm::two_pi<float>());
  const float radius = std::sqrt(std::max(1 - height * height, 0.0f));
  return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

/// Where in the shape a particle starts and which way it leaves, around the shape's centre.
Ray DrawStart(const ParticleSettings& settings, RandomStream& random) {
  const bool sphere = settings.shape == EEmitterShape::Sphere;
  const Vec3 direction = DrawDirection(random, sphere ? 180 : settings.spread);
  const auto across = [&] { return random.Range(-0.5f, 0.5f); };
  // Halving makes `shapeScale` the full width. A sphere with `hollow` 0.5 and scale 2 starts its
  // particles 0.5 to 1 from the centre.
  const Vec3 point =
      sphere ? direction * random.Range(settings.hollow, 1.0f) / 2.0f : Vec3{across(), across(), across()};
  return {point * settings.shapeScale, direction};
}

/// Each is a golden angle on from the one before, which leaves neither clumps nor gaps.
Ray DrawHaloStart(const ParticleSettings& settings, const Transform& emitter, RandomStream& random,
                  uint16_t serial) {
  constexpr float kGoldenAngle = 137.508f;
  const Vec3 outwards = AngleAxis(serial * kGoldenAngle, kForward) * kUp;
  const Vec3 point = (outwards * random.Range(settings.hollow, 1.0f) - kForward) * settings.shapeScale / 2.0f;
  const Camera* camera = Camera::Main();
  // Leads from the camera's space to the emitter's, because the emitter's rotation is applied
  // again later. Without a main camera the halo turns with the emitter.
  const Quat facing = camera ? glm::conjugate(emitter.Rotation()) * camera->Owner().Rotation() : kNoRotation;
  return {facing * point, facing * outwards};
}

Color DrawColor(const ParticleSettings& settings, RandomStream& random) {
  if (settings.palette.empty()) return settings.startColor;
  return settings.startColor * settings.palette[random.Range(0, static_cast<int>(settings.palette.size()))];
}

}  // namespace

Particle Particle::Born(const ParticleSettings& settings, const Transform& emitter, RandomStream& random,
                        uint16_t serial) {
  const Ray start = settings.shape == EEmitterShape::Halo ? DrawHaloStart(settings, emitter, random, serial)
                                                          : DrawStart(settings, random);
  // A braced list is evaluated in order, so the draws have a fixed sequence, and moving one
  // changes what a given seed produces.
  Particle particle{.origin = settings.shapePosition + start.origin,
                    .velocity = start.direction * Draw(random, settings.speed),
                    .scale = emitter.WorldScale().y,
                    .size = Draw(random, settings.size),
                    .angle = Draw(random, settings.angle),
                    .spin = Draw(random, settings.spin),
                    .tumble = Draw(random, settings.tumble),
                    .color = DrawColor(settings, random),
                    .lifetime = Draw(random, settings.lifetime),
                    .age = 0};
  // World-space particles take on the emitter's pose once, here. For the others WorldPosition
  // applies it at each call, so they follow the emitter.
  if (settings.worldSpace) {
    particle.origin = emitter.TransformPoint(particle.origin);
    particle.velocity = emitter.TransformDirection(particle.velocity) * particle.scale;
  }
  return particle;
}

Vec3 Particle::WorldPosition(const ParticleSettings& settings, const Transform& emitter) const {
  // The solution of dv/dt = gravity - drag * v.
  const float drag = settings.drag;
  // Below this the plain formulas serve, which avoids dividing by 0 or nearly 0. At age 1, a drag
  // of 1 gives about 0.632 for `coasting` and 0.368 for `falling`, against 1 and 0.5 without drag.
  const bool slowed = drag > 0.01f;
  const float coasting = slowed ? -std::expm1(-drag * age) / drag : age;
  const float falling = slowed ? (age - coasting) / drag : age * age / 2;
  const Vec3 thrown = origin + velocity * coasting;
  // Gravity is added after the emitter's transform, so that a tilted emitter does not tilt the
  // fall.
  return (settings.worldSpace ? thrown : emitter.TransformPoint(thrown)) -
         kUp * (settings.gravity * scale * falling);
}

}  // namespace tresses
