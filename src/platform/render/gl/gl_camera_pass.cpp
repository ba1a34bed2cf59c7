/*
 * Draws one camera's view into the bound framebuffer. `Describe` first fills the view with the
 * matrix and uniforms that all items share; then the target is cleared and the items are drawn in
 * the order of the draw list. Where there is no current light, a default one is used.
 */
#include "platform/render/gl/gl_camera_pass.hpp"

#include "platform/render/color_space.hpp"

namespace tresses {
namespace {

const PropertyId kCameraPosition = "_CameraPosition", kCameraRight = "_CameraRight", kCameraUp = "_CameraUp",
                 kCameraForward = "_CameraForward", kScreenSize = "_ScreenSize", kTime = "_Time",
                 kLightDirection = "_LightDirection", kLightColor = "_LightColor", kSkyColor = "_SkyColor",
                 kGroundColor = "_GroundColor";

/// Shaders' time starts over after this many seconds, before a float grows too coarse to animate by.
constexpr double kTimePeriod = 3600;

}  // namespace

void GlCameraPass::Draw(const Camera& camera, GlPainter& painter, glm::ivec2 pixels) {
  const Light* light = Light::Current();
  Describe(camera, light ? *light : _defaultLight, pixels);
  // Cleared premultiplied, as blending expects: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25, 0,
  // 0.5).
  painter.Clear((camera.clearColor * camera.clearColor.a).WithAlpha(camera.clearColor.a));
  // Once an item fails, the renderer's remaining items are skipped in this frame too.
  for (const DrawList::Item& item : _list.Collect(camera))
    _list.Attempt(*item.renderer, [&] { painter.Draw(item.geometry, item.submesh, *item.material, _view); });
}

void GlCameraPass::Describe(const Camera& camera, const Light& light, glm::ivec2 pixels) {
  const SceneObject& eye = camera.Owner();
  _view.worldToClip = camera.Projection() * camera.WorldToView();
  // The painter binds white wherever a material refers to this texture.
  _view.target = camera.targetTexture.Get();

  PropertyBlock& values = _view.properties;
  values.SetVector(kCameraPosition, {eye.Position(), 1});
  values.SetVector(kCameraRight, {eye.Right(), 0});
  values.SetVector(kCameraUp, {eye.Up(), 0});
  values.SetVector(kCameraForward, {eye.Forward(), 0});
  values.SetVector(kScreenSize, {Vec2(pixels), 0, 0});
  // The remainder is taken as a double and narrowed afterwards, which keeps the fraction: 7205.25
  // gives 5.25.
  values.SetFloat(kTime, static_cast<float>(std::fmod(Time::Now(), kTimePeriod)));
  values.SetVector(kLightDirection, {light.DirectionFrom(eye.Rotation()), 0});
  // Intensity scales the decoded light, not the colour as stored, so doubling it doubles the
  // light.
  values.SetVector(kLightColor, ToLinear(light.color) * light.intensity);
  values.SetColor(kSkyColor, light.skyColor);
  values.SetColor(kGroundColor, light.groundColor);
}

}  // namespace tresses
