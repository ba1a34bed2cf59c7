#include "platform/render/light.hpp"

#include "platform/core/roster.hpp"

namespace tresses {

REGISTER_TYPE(Light);

const Light* Light::Current() {
  const Light* newest = nullptr;
  Roster<Light>::ForEach([&](const Light& light) { newest = &light; });
  return newest;
}

Vec3 Light::DirectionFrom(Quat view) const {
  if (!followsCamera) return -Owner().Forward();
  constexpr Vec3 kOverTheShoulder{-0.42f, 0.58f, -0.70f};
  // Only the heading counts: the light stays above the scene when the camera looks down.
  const Vec3 right = view * kRight;
  const Quat heading = LookRotation(glm::cross(right, kUp));
  return heading * glm::normalize(kOverTheShoulder);
}

void Light::OnEnabled() { Roster<Light>::Join(*this); }

void Light::OnDisabled() { Roster<Light>::Leave(*this); }

}  // namespace tresses
