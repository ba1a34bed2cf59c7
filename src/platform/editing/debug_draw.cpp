/*
 * Appends shapes to the current `DebugDraw` and drops them when there is none. Both kinds of
 * sphere share one list, told apart by `solid`.
 */
#include "platform/editing/debug_draw.hpp"

namespace tresses {

void DebugDraw::Line(Vec3 from, Vec3 to, Color color) {
  if (_current) _current->lines.push_back({from, to, color});
}

void DebugDraw::Sphere(Vec3 center, float radius, Color color) {
  if (_current) _current->spheres.push_back({center, radius, color, true});
}

void DebugDraw::WireSphere(Vec3 center, float radius, Color color) {
  if (_current) _current->spheres.push_back({center, radius, color, false});
}

}  // namespace tresses
