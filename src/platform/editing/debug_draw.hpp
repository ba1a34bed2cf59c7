#pragma once

#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/math.hpp"

namespace tresses {

/// Lines and spheres in world space, which the editor lays over its next picture. It collects them while
/// it exists; without one, as in the game, drawing does nothing.
class DebugDraw {
 public:
  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kCyan{0, 1, 1};

  static void Line(Vec3 from, Vec3 to, Color color = kWhite);
  /// A line as long as `direction`.
  static void Ray(Vec3 from, Vec3 direction, Color color = kWhite) { Line(from, from + direction, color); }
  static void Sphere(Vec3 center, float radius, Color color = kWhite);
  static void WireSphere(Vec3 center, float radius, Color color = kWhite);

  struct Segment {
    Vec3 from, to;
    Color color;
  };
  struct Ball {
    Vec3 center;
    float radius;
    Color color;
    bool solid;
  };
  std::vector<Segment> lines;
  std::vector<Ball> spheres;

  DebugDraw() { _current = this; }
  ~DebugDraw() { _current = nullptr; }
  DebugDraw(const DebugDraw&) = delete;
  DebugDraw& operator=(const DebugDraw&) = delete;

 private:
  static inline DebugDraw* _current = nullptr;
};

}  // namespace tresses
