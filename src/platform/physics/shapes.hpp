#pragma once

#include <optional>

#include "platform/core/math.hpp"

namespace tresses {

/// A turned box with rounded edges. A sphere is one of no size, and a plain box one of no radius.
struct Solid {
  Vec3 center = kZero;
  Quat rotation = kNoRotation;
  Vec3 halfSize = kZero;
  float radius = 0;

  /// The nearest point of the box, without the rounding.
  Vec3 Nearest(Vec3 point) const;
  float Reach() const { return glm::length(halfSize) + radius; }
};

struct Triangle {
  Vec3 a, b, c;

  Vec3 Nearest(Vec3 point) const;
  /// How much of `a`, `b` and `c` makes up `point`, which lies in the triangle's plane.
  Vec3 Weights(Vec3 point) const;
};

/// A sphere, or a point when `radius` is 0, that moves along a ray.
struct Sweep {
  Ray ray;
  float radius = 0;
  float maxDistance = 0;
};

struct Contact {
  float distance;  ///< along the ray
  Vec3 point;      ///< on the surface
  Vec3 normal;     ///< towards what swept
};

/// Where the sweep first touches. One that starts in touch with the shape does not hit it.
std::optional<Contact> FirstContact(const Sweep& sweep, const Solid& solid);
/// From either side.
std::optional<Contact> FirstContact(const Sweep& sweep, const Triangle& triangle);

/// Exact for spheres and plain boxes.
bool Overlap(const Solid& a, const Solid& b);

}  // namespace tresses
