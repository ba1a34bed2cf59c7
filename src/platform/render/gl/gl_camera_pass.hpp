#pragma once

#include "platform/render/draw_list.hpp"
#include "platform/render/gl/gl_painter.hpp"
#include "platform/render/light.hpp"

namespace tresses {

/// Draws what a camera sees into the bound framebuffer, which has `pixels`.
class GlCameraPass {
 public:
  void Draw(const Camera& camera, GlPainter& painter, glm::ivec2 pixels);

 private:
  /// Fills in the uniforms of shaders/lib/common.glsl and shaders/lib/lighting.glsl.
  void Describe(const Camera& camera, const Light& light, glm::ivec2 pixels);

  DrawList _list;
  GlView _view;
  Light _defaultLight;
};

}  // namespace tresses
