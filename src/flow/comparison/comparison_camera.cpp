/*
 * Switches a turntable's camera and background on and off together, and turns the owner in each
 * frame while the camera is enabled.
 */
#include "flow/comparison/comparison_camera.hpp"

namespace tresses {

REGISTER_TYPE(ComparisonCamera);

void ComparisonCamera::SetFilming(bool filming) {
  _cameraCached->SetEnabled(filming);
  _background->SetActive(filming);
}

void ComparisonCamera::StartCameraRotation(float rotationSpeed) {
  _currentRotation = 0;
  _currentRotationSpeed = rotationSpeed;
  Owner().SetLocalRotation(kNoRotation);
}

void ComparisonCamera::Check(const Checker& check) const {
  check.That(!_cameraCached->IsEnabled(), "_cameraCached", "must be off until the result screen starts");
}

void ComparisonCamera::OnFrame() {
  if (!_cameraCached->IsEnabled()) return;
  // Scaled by the frame's time: at 60 degrees per second, a frame of 0.02 seconds adds 1.2
  // degrees.
  _currentRotation += Time::Delta() * _currentRotationSpeed;
  Owner().SetLocalEuler({0, _currentRotation, 0});
}

}  // namespace tresses
