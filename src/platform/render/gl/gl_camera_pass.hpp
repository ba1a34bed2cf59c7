#pragma once

#include "platform/render/draw_list.hpp"
#include "platform/render/gl/gl_painter.hpp"
#include "platform/render/light.hpp"

namespace tresses {

/// Draws what a camera sees into the bound framebuffer.
class GlCameraPass {
 public:
  void Draw(const Camera& camera, GlPainter& painter);

 private:
  /// Fills in the uniforms of shaders/lib/common.glsl and shaders/lib/lighting.glsl.
  void Describe(const Camera& camera, const Light& light);

  DrawList _list;
  GlView _view;
  Light _defaultLight;
};

}  // namespace tresses
