#pragma once

#include "platform/render/camera.hpp"

namespace tresses {

/// The camera's rig: each of these hangs below the one before.
class CameraView final : public Component {
 public:
  static inline Event<CameraView&> CameraSpawned;

  Ref<SceneObject> positionTransform;
  Ref<SceneObject> rotationTransform;
  Ref<SceneObject> distanceTransform;
  Ref<Camera> cameraObject;

  REFLECT(CameraView, positionTransform, rotationTransform, distanceTransform, cameraObject)

 private:
  void OnFirstFrame() override { CameraSpawned.Raise(*this); }
};

}  // namespace tresses
