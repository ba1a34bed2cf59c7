#pragma once

#include "edit/document/document.hpp"
#include "platform/editing/debug_draw.hpp"
#include "platform/render/camera.hpp"

namespace tresses {

/// The editor's camera, which circles a point, and the components' drawings as it sees them.
class OrbitView {
 public:
  /// Whether a file that is being played is seen through its own camera, if it has one.
  bool usesGameCamera = true;

  /// Looks as the objects' own camera does, or else steps back until they all fit.
  void Frame(const std::vector<Ref<SceneObject>>& objects);
  /// The right button turns, the middle one slides and the wheel zooms.
  void FollowMouse();
  /// Makes the right camera the main one.
  void Place(const Document& document);
  /// Lays the drawings over the picture, and forgets them.
  void ShowDrawings();
  /// Forgets what was drawn in frames that nobody saw.
  void ForgetDrawings();

 private:
  Camera& Eye();

  DebugDraw _drawings;
  Ref<Camera> _camera;
  Vec3 _pivot = kZero;
  Vec3 _euler{10, 180, 0};
  float _distance = 2;  ///< metres
};

}  // namespace tresses
