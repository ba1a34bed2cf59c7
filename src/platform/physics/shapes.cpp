#include "platform/physics/shapes.hpp"

#include <glm/gtx/intersect.hpp>

namespace tresses {
namespace {

constexpr float kTouching = 1e-5f;
constexpr int kMostAdvances = 32;

Vec3 NearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
  const float length = SqrLength(to - from);
  return length == 0 ? from : Lerp(from, to, glm::dot(point - from, to - from) / length);
}

/// Newton's method on the gap to a convex shape that is `rounding` thick. The gap is a convex function of the
/// distance travelled, so no advance overshoots, and once the gap stops closing it never will again.
template <class Shape>
std::optional<Contact> Advance(const Sweep& sweep, const Shape& shape, float rounding) {
  float distance = 0;
  Vec3 normal = kZero;
  for (int i = 0; i < kMostAdvances && distance <= sweep.maxDistance; ++i) {
    const Vec3 position = sweep.ray.At(distance);
    const Vec3 nearest = shape.Nearest(position);
    const float apart = glm::distance(position, nearest);
    // Right on a sharp surface the direction is noise, and the last one is the surface's own.
    if (apart > 10 * kTouching || i == 0) normal = Normalized(position - nearest);

    const float gap = apart - rounding - sweep.radius;
    if (gap <= kTouching) {
      if (i == 0) return std::nullopt;
      return Contact{distance, nearest + normal * rounding, normal};
    }
    const float closing = -glm::dot(position - nearest, sweep.ray.direction) / apart;
    if (closing <= 0) return std::nullopt;
    distance += gap / closing;
  }
  return std::nullopt;
}

float ReachAlong(const glm::mat3& axes, Vec3 halfSize, Vec3 direction) {
  return glm::dot(glm::abs(direction * axes), halfSize);
}

/// Two boxes overlap unless one of fifteen axes separates them.
bool BoxesOverlap(const Solid& a, const Solid& b) {
  const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
  const auto separates = [&](Vec3 axis) {
    return SqrLength(axis) > 1e-8f &&
           std::abs(glm::dot(b.center - a.center, axis)) >
               ReachAlong(axesA, a.halfSize, axis) + ReachAlong(axesB, b.halfSize, axis);
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(axesA[i]) || separates(axesB[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(axesA[i], axesB[j]))) return false;
    }
  }
  return true;
}

}  // namespace

Vec3 Solid::Nearest(Vec3 point) const {
  return center + rotation * glm::clamp(glm::conjugate(rotation) * (point - center), -halfSize, halfSize);
}

Vec3 Triangle::Weights(Vec3 point) const {
  const Vec3 normal = glm::cross(b - a, c - a);
  const float area = SqrLength(normal);
  if (area == 0) return {1, 0, 0};
  const float weightB = glm::dot(glm::cross(point - a, c - a), normal) / area;
  const float weightC = glm::dot(glm::cross(b - a, point - a), normal) / area;
  return {1 - weightB - weightC, weightB, weightC};
}

Vec3 Triangle::Nearest(Vec3 point) const {
  const Vec3 weights = Weights(point);
  if (weights.x > 0 && weights.y > 0 && weights.z > 0) return a * weights.x + b * weights.y + c * weights.z;
  Vec3 nearest = NearestOnSegment(a, b, point);
  for (const Vec3 other : {NearestOnSegment(b, c, point), NearestOnSegment(c, a, point)}) {
    if (SqrLength(other - point) < SqrLength(nearest - point)) nearest = other;
  }
  return nearest;
}

std::optional<Contact> FirstContact(const Sweep& sweep, const Solid& solid) {
  return Advance(sweep, solid, solid.radius);
}

std::optional<Contact> FirstContact(const Sweep& sweep, const Triangle& triangle) {
  if (sweep.radius > 0) return Advance(sweep, triangle, 0);

  // In doubles, because the test takes triangles of a few millimetres for having no area in floats.
  glm::dvec2 weights;
  double distance = 0;
  const bool crosses = glm::intersectRayTriangle<double, glm::defaultp>(
      sweep.ray.origin, sweep.ray.direction, triangle.a, triangle.b, triangle.c, weights, distance);
  if (!crosses || distance < 0 || distance > sweep.maxDistance) return std::nullopt;
  const Vec3 normal = glm::normalize(glm::cross(triangle.b - triangle.a, triangle.c - triangle.a));
  return Contact{static_cast<float>(distance), sweep.ray.At(static_cast<float>(distance)),
                 glm::faceforward(normal, sweep.ray.direction, normal)};
}

bool Overlap(const Solid& a, const Solid& b) {
  if (a.halfSize == kZero) return glm::distance(a.center, b.Nearest(a.center)) <= a.radius + b.radius;
  return b.halfSize == kZero ? Overlap(b, a) : BoxesOverlap(a, b);
}

}  // namespace tresses
