/*
 * Reads and writes ranges, finds a particle's colour for a share of its life, and checks an
 * effect's settings. ColorAt searches for the first key past that share, which relies on the
 * rising order that CheckSettings demands.
 */
#include "platform/render/particles/particle_settings.hpp"

namespace tresses {
namespace {

constexpr int kMostParticles = 4096;

}  // namespace

void Codec<FloatRange>::Read(const Reader& reader, FloatRange& value) {
  const Vec2 ends = reader.Value().As<Json::Items>() ? reader.As<Vec2>() : Vec2(reader.As<float>());
  if (ends.x > ends.y) reader.FailExpecting("the smaller number first");
  value = {ends.x, ends.y};
}

Json Codec<FloatRange>::Write(const FloatRange& value) { return Codec<Vec2>::Write({value.min, value.max}); }

Color ParticleSettings::ColorAt(float life) const {
  if (colorOverLife.empty()) return kWhite;
  const auto next = std::find_if(colorOverLife.begin(), colorOverLife.end(),
                                 [&](const ColorKey& key) { return key.at > life; });
  // Must come before `next[-1]`, which does not exist for the first key.
  if (next == colorOverLife.begin()) return next->color;
  const ColorKey& from = next[-1];
  if (next == colorOverLife.end()) return from.color;
  // Here `from.at <= life < next->at`, so the divisor is above 0. With keys at 0.2 and 0.6, a life
  // of 0.3 lies a quarter of the way.
  return Lerp(from.color, next->color, (life - from.at) / (next->at - from.at));
}

void ParticleSettings::CheckSettings(const Checker& check) const {
  check.That(duration >= 0, "duration", "must not be negative");
  // ParticleSystem::Step goes round once for each duration that fits into a frame, so a tiny one
  // would cost many rounds.
  check.That(duration >= 0.01f || !(loop || rate > 0), "duration",
             "must be 0.01 or more for a loop or a rate");
  check.That(rate >= 0, "rate", "must not be negative");
  check.That(maxParticles > 0 && maxParticles <= kMostParticles, "maxParticles",
             fmt::format("must be from 1 to {}", kMostParticles));
  check.That(hollow >= 0 && hollow <= 1, "hollow", "must be from 0 to 1");
  check.That(lifetime.min > 0, "lifetime", "must be above 0");
  check.That(drag >= 0, "drag", "must not be negative");
  // Starting from 0 rejects negative times, while equal times pass. EmitUntil goes through the
  // bursts in order, and an early one listed late would be held up.
  float earliest = 0;
  for (const ParticleBurst& burst : bursts) {
    check.That(burst.time >= earliest && burst.time <= duration, "bursts",
               "the times must rise within the duration");
    earliest = burst.time;
  }
  for (size_t i = 1; i < colorOverLife.size(); ++i)
    check.That(colorOverLife[i - 1].at < colorOverLife[i].at, "colorOverLife", "the keys must rise");
}

}  // namespace tresses
