#include "flow/camera/camera_view.hpp"
#include "flow/camera/i_camera_service.hpp"

namespace tresses {

class UIAnimationSwing final : public Component {
 public:
  float swingMagnitude = 15;  ///< degrees to each side
  float swingFrequency = 5;   ///< radians per second

  REFLECT(UIAnimationSwing, swingMagnitude, swingFrequency)

 private:
  void OnFrame() override {
    Owner().SetLocalEuler({0, 0, swingMagnitude * std::sin(Time::Now() * swingFrequency)});
  }
};
REGISTER_TYPE(UIAnimationSwing);

/// Keeps its object's forward axis pointing at the camera.
class LookAtCamera final : public Component {
 public:
  void Construct(ICameraService& cameraService) { _cameraService = &cameraService; }

  REFLECT(LookAtCamera)

 private:
  void OnFrame() override { Owner().LookAt(_cameraService->CameraView()->cameraObject->Owner().Position()); }

  ICameraService* _cameraService = nullptr;
};
REGISTER_TYPE(LookAtCamera);

}  // namespace tresses
