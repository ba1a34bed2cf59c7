/*
 * Converts between world, view and pixel space. The projection, the rays and both point
 * conversions size the view through HalfExtentsAt, so a change there affects drawing and picking
 * together.
 */
#include "platform/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/roster.hpp"
#include "platform/host/application.hpp"

namespace tresses {

REGISTER_TYPE(Camera);

// Each match replaces the one before, so the result depends on the roster's order.
Camera* Camera::Main() {
  Camera* newest = nullptr;
  Roster<Camera>::ForEach([&](Camera& camera) {
    if (!camera.targetTexture) newest = &camera;
  });
  return newest;
}

// A screen side of 0 counts as one pixel, which keeps the divisions by this size and by the aspect
// finite.
Vec2 Camera::PixelSize() const {
  return targetTexture ? Vec2(targetTexture->Size()) : glm::max(Screen::Size(), 1.0f);
}

// Subtracts the position first and then undoes the rotation; the object's scale plays no part.
Mat4 Camera::WorldToView() const {
  return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::Projection() const {
  // Planes and angles are animated, and may pass through values that no projection has.
  const float from = orthographic ? nearClip : std::max(nearClip, 0.001f);
  const float to = std::max(farClip, from + 0.001f);
  const Vec2 half = HalfExtentsAt(from);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, from, to)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, from, to);
}

Vec2 Camera::HalfExtentsAt(float depth) const {
  const float height = orthographic ? std::max(orthographicSize, kTinyLength)
                                    : depth * std::tan(glm::radians(Clamp(fieldOfView, 0.01f, 179)) / 2);
  const Vec2 pixels = PixelSize();
  const float aspect = pixels.x / pixels.y;
  // With narrowestAspect 1 on a target of 500 by 1000, the aspect is 0.5, so the height doubles
  // and the width equals the original height, as on a square target.
  const float seen = height * std::max(1.0f, narrowestAspect / aspect);
  return {seen * aspect, seen};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  // Extents at depth 1 are the sideways travel per metre forward; orthographic rays all run
  // parallel.
  const Vec2 slope = orthographic ? Vec2(0) : (pixel / PixelSize() * 2.0f - 1.0f) * HalfExtentsAt(1);
  return {ScreenToWorldPoint(Vec3(pixel, nearClip)),
          Owner().TransformDirection(glm::normalize(Vec3(slope, 1)))};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Vec2 across = (Vec2(point) / PixelSize() * 2.0f - 1.0f) * HalfExtentsAt(point.z);
  return Owner().Position() + Owner().TransformDirection(Vec3(across, point.z));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 view = Owner().InverseTransformDirection(world - Owner().Position());
  // In perspective the extents shrink to 0 at the camera, so a depth too close to 0 is replaced
  // before the division. Behind the camera they turn negative, which mirrors x and y.
  const Vec2 half = HalfExtentsAt(std::abs(view.z) > kTinyLength ? view.z : kTinyLength);
  return {(Vec2(view) / half + 1.0f) / 2.0f * PixelSize(), view.z};
}

void Camera::Check(const Checker& check) const {
  check.That(fieldOfView > 0 && fieldOfView < 180, "fieldOfView", "must be between 0 and 180");
  check.That(orthographic || nearClip > 0, "nearClip", "must be above 0");
  check.That(farClip > nearClip, "farClip", "must be beyond nearClip");
  check.That(orthographicSize > 0, "orthographicSize", "must be above 0");
  check.That(narrowestAspect >= 0, "narrowestAspect", "must not be below 0");
}

void Camera::OnEnabled() { Roster<Camera>::Join(*this); }

void Camera::OnDisabled() { Roster<Camera>::Leave(*this); }

}  // namespace tresses
