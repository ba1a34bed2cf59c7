#pragma once

#include "platform/render/camera.hpp"

namespace tresses {

/// A turntable: the root of a template whose camera circles whoever stands there.
class ComparisonCamera final : public Component {
 public:
  Ref<Camera> _cameraCached;
  /// Shown behind the model while the camera films.
  Ref<SceneObject> _background;

  void Initialize(const Asset<RenderTexture>& texture) { _cameraCached->targetTexture = texture; }
  void SetFilming(bool filming);
  /// From the front, in degrees per second.
  void StartCameraRotation(float rotationSpeed);

  void Check(const Checker& check) const override;

  void Reset() { _cameraCached = Owner().GetInChildren<Camera>(); }

  REFLECT(ComparisonCamera, _cameraCached, _background, Reset)

 private:
  void OnFrame() override;

  float _currentRotation = 0;  ///< degrees
  float _currentRotationSpeed = 0;
};

}  // namespace tresses
