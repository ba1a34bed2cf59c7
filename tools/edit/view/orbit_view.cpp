/*
 * Keeps the editor's view as a pivot, angles and a distance, and paints lines and balls over the
 * picture with ImGui. Framing and mouse input change only those three values; placing writes them
 * to the camera object and decides whether that camera is enabled. The drawings are projected
 * through whichever camera is main at that moment, so the camera should be placed first in a
 * frame.
 */
#include "edit/view/orbit_view.hpp"

#include <imgui.h>

#include "platform/editing/editable.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scenes.hpp"

namespace tresses {
namespace {

constexpr float kFieldOfView = 35;
constexpr float kNearClip = 0.02f;
constexpr float kDegreesPerPixel = 0.3f;
constexpr float kZoomPerNotch = 0.88f;
constexpr float kElbowRoom = 1.25f;  ///< the panels cover the sides of the view
constexpr float kSmallestDot = 2;    ///< pixels of radius

/// Where the camera shows `world` in the interface's coordinates; z is its depth.
Vec3 Project(const Camera& camera, Vec3 world) {
  // Camera pixels become a share of the picture and then interface units, so the two sizes may
  // differ. The y axis flips: pixel 300 of 1200 is a share of 0.25, which lands at 450 in an
  // interface 600 high.
  const Vec3 pixel = camera.WorldToScreenPoint(world);
  const Vec2 share = Vec2(pixel) / camera.PixelSize();
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  return {share.x * size.x, (1 - share.y) * size.y, pixel.z};
}

ImU32 Pack(Color color) { return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}); }

void Show(const Camera& camera, const DebugDraw::Segment& line) {
  const Vec3 from = Project(camera, line.from), to = Project(camera, line.to);
  // A line with one end too near or behind the camera is dropped whole, not clipped, since such a
  // point has no meaningful place on the screen.
  if (std::min(from.z, to.z) < kNearClip) return;
  ImGui::GetBackgroundDrawList()->AddLine({from.x, from.y}, {to.x, to.y}, Pack(line.color), 1.5f);
}

void Show(const Camera& camera, const DebugDraw::Ball& ball) {
  const Vec3 center = Project(camera, ball.center);
  if (center.z < kNearClip) return;
  const Vec3 top = Project(camera, ball.center + camera.Owner().Up() * ball.radius);
  const float radius = std::max(glm::distance(Vec2(center), Vec2(top)), kSmallestDot);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  if (ball.solid) return list.AddCircleFilled({center.x, center.y}, radius, Pack(ball.color));

  constexpr int kSides = 24;
  const auto ring = [&](Vec3 axis, Vec3 spoke, int side) {
    // Side 24 is a full turn of 360 degrees, so the last segment closes the ring.
    return ball.center + AngleAxis(360.0f * side / kSides, axis) * spoke * ball.radius;
  };
  for (const auto& [axis, spoke] : {std::pair(kUp, kRight), {kRight, kForward}, {kForward, kUp}}) {
    for (int i = 0; i < kSides; ++i)
      Show(camera, DebugDraw::Segment{ring(axis, spoke, i), ring(axis, spoke, i + 1), ball.color});
  }
}

void CallDrawHooks() {
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    if (const auto* editable = dynamic_cast<const IEditable*>(component.Get()))
      component->Guard([&] { editable->OnDraw(); });
  }
}

}  // namespace

Camera& OrbitView::Eye() {
  if (_camera) return *_camera;
  _camera = CreateObject("EditorCamera").Add<Camera>();
  _camera->fieldOfView = kFieldOfView;
  _camera->nearClip = kNearClip;
  return *_camera;
}

void OrbitView::Frame(const std::vector<Ref<SceneObject>>& objects) {
  Bounds bounds;
  const Camera* own = nullptr;
  for (const Ref<SceneObject>& object : objects) {
    if (!own) own = object->GetInChildren<Camera>();
    object->ForEachInChildren<Renderer>(EInclude::ActiveOnly, [&](Renderer& renderer) {
      // Asking for the geometry needs a camera, so this may create the eye before it was ever
      // placed.
      const Geometry geometry = renderer.GeometryFor(Eye());
      if (geometry.mesh) bounds.Include(geometry.WorldBounds());
    });
  }
  if (bounds.IsEmpty()) {
    std::vector<Ref<SceneObject>> all;
    for (const Ref<SceneObject>& object : objects) ListObjects(*object, all);
    for (const Ref<SceneObject>& object : all) bounds.Include(object->Position());
  }
  _pivot = bounds.IsEmpty() ? kZero : bounds.Center();
  // A sphere of radius r just touches the edges of the view at r / sin(half the angle). For
  // extents of length 1 that gives 1.25 / sin(17.5°), about 4.16 metres.
  _distance =
      kElbowRoom * std::max(glm::length(bounds.Extents()), 0.15f) / std::sin(glm::radians(kFieldOfView / 2));
  if (!own) return;
  _euler = own->Owner().Euler();
  // The pivot's depth along the camera's axis becomes the distance, and the pivot then moves onto
  // that axis, so that Place() arrives exactly at the camera's position. Only the pose is taken
  // over, not the field of view.
  _distance = std::max(glm::dot(_pivot - own->Owner().Position(), own->Owner().Forward()), 0.5f);
  _pivot = own->Owner().Position() + own->Owner().Forward() * _distance;
}

void OrbitView::FollowMouse() {
  const ImGuiIO& io = ImGui::GetIO();
  if (io.WantCaptureMouse) return;
  const Vec2 moved(io.MouseDelta.x, io.MouseDelta.y);
  if (io.MouseDown[ImGuiMouseButton_Right]) _euler += Vec3(moved.y, moved.x, 0) * kDegreesPerPixel;
  if (io.MouseDown[ImGuiMouseButton_Middle]) {
    // This is the height of the view at the pivot divided by the interface's height, so what lies
    // at that depth keeps up with the pointer.
    const float metresPerPixel = 2 * _distance * std::tan(glm::radians(kFieldOfView / 2)) / io.DisplaySize.y;
    _pivot += FromEuler(_euler) * Vec3(-moved.x, moved.y, 0) * metresPerPixel;
  }
  // The lower limit keeps the distance above zero, from which no factor could bring it back.
  _distance = Clamp(_distance * std::pow(kZoomPerNotch, io.MouseWheel), 0.05f, 80);
}

void OrbitView::Place(const Document& document) {
  Camera& eye = Eye();
  eye.Owner().SetEuler(_euler);
  // The rotation is set first because Forward() depends on it.
  eye.Owner().SetPosition(_pivot - eye.Owner().Forward() * _distance);
  // The camera that was enabled last is the main one.
  eye.SetEnabled(false);
  // With the eye switched off, Main() can only find another camera; if there is none, the eye
  // serves even while playing.
  eye.SetEnabled(document.Mode() == EMode::Editing || !usesGameCamera || !Camera::Main());
}

void OrbitView::ShowDrawings() {
  CallDrawHooks();
  if (const Camera* camera = Camera::Main()) {
    for (const DebugDraw::Segment& line : _drawings.lines) Show(*camera, line);
    for (const DebugDraw::Ball& ball : _drawings.spheres) Show(*camera, ball);
  }
  ForgetDrawings();
}

void OrbitView::ForgetDrawings() {
  _drawings.lines.clear();
  _drawings.spheres.clear();
}

}  // namespace tresses
