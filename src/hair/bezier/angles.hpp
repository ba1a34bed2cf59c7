#pragma once

#include "platform/scene/transform.hpp"

namespace tresses {

/// From -180 to 180 degrees: how far `to` lies round `axis` from `from`. Round up, forward to right is 90.
inline float AngleAroundAxis(Vec3 to, Vec3 from, Vec3 axis) {
  const Vec3 right = glm::cross(axis, from), ahead = glm::cross(right, axis);
  return glm::degrees(std::atan2(glm::dot(to, right), glm::dot(to, ahead)));
}

/// From 0 to 360 degrees: how far a ribbon's right edge (x) and left edge (y), taken at the floor's height,
/// lie round `center`'s up axis from `front`. The left edge wraps only along with the right, and else runs on
/// below 0.
inline Vec2 EdgeAnglesRound(const Transform& center, Vec3 front, Vec3 rightEdge, Vec3 leftEdge) {
  const auto angleOf = [&](Vec3 edge) {
    return AngleAroundAxis(Vec3(edge.x, 0, edge.z) - center.Position(), front, center.Up());
  };
  const float right = angleOf(rightEdge), left = angleOf(leftEdge);
  return {right < 0 ? right + 360 : right, right < 0 && left < 0 ? left + 360 : left};
}

}  // namespace tresses
