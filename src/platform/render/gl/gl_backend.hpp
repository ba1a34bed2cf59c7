#pragma once

#include <memory>

#include "platform/render/gl/render_stats.hpp"
#include "platform/render/material.hpp"
#include "platform/render/scene_resolution.hpp"

namespace tresses {

/// Draws the running engine's frames with OpenGL ES 3.0. It needs a current context for all its life, whose
/// window is RGBA8 and not multisampled. It holds only copies: after a lost context, end it and make another.
class GlBackend {
 public:
  /// Whether the main camera takes four samples a pixel, where its resolution allows them.
  bool multisampled = true;

  GlBackend();
  ~GlBackend();

  /// Hears of the seconds from the start of the frame before, so that the scene's resolution follows the
  /// frames. A host that never calls it draws every scene at its capped size.
  void FollowFrame(float seconds);
  SceneResolution& Resolution();

  /// Draws the cameras that have a target texture, and then the screen into the window.
  void DrawFrame();
  /// The same with the screen off screen, whatever the window's size; returns it with straight alpha.
  Image CaptureFrame();

  /// Compiles the material's shader ahead of its first use; throws a `ContentError` when it is broken.
  void Prepare(const Material& material, bool skinned = false);

  /// Of the last frame.
  RenderStats Stats() const;

 private:
  struct Passes;
  std::unique_ptr<Passes> _passes;
};

}  // namespace tresses
