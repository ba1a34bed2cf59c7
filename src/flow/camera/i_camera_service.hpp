#pragma once

#include "flow/camera/camera_config.hpp"

namespace tresses {

/// Steers the one camera towards the current state, with the callers' offsets on top.
class ICameraService : public Service {
 public:
  Event<const CameraStateConfig&> OnTransitionStarted;
  Event<const CameraStateConfig&> OnTransitionEnded;

  virtual Ref<tresses::CameraView> CameraView() const = 0;
  /// The state being approached or held; null before the first.
  virtual const CameraStateConfig* CurrentState() const = 0;

  /// Asking for the current state only warns. Fails for an unknown id.
  virtual void ChangeCameraState(std::string_view stateId, bool keepOffset) = 0;
  /// For any state, the current one included. It clears the offsets.
  virtual void ChangeCameraStateWithConfig(const CameraStateConfig& cameraStateConfig) = 0;
  /// These clear the offsets and raise no event.
  virtual void TeleportToState() = 0;
  virtual void TeleportToState(const CameraStateConfig& state) = 0;

  virtual void SetPositionOffset(Vec3 offset, bool instant) = 0;
  virtual void SetRotationOffset(Vec3 offset, bool instant) = 0;
  virtual void SetDistanceOffset(float offset, bool instant) = 0;
  /// These add to the offsets, without any bound.
  virtual void MoveOffset(Vec3 offsetDelta) = 0;
  virtual void RotateOffset(Vec3 offsetDelta) = 0;
  virtual void ZoomOffset(float offsetDelta) = 0;
};

}  // namespace tresses
