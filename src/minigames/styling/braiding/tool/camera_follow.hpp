/*
 * Turns the camera a little further in each frame in which the tool advances, and starts over at
 * each segment. The game's begin and end events switch the listening to the tool's events on and
 * off. A segment's start picks the camera and the drift, and each tool move then adds to one
 * running offset.
 */
#pragma once

#include "flow/camera/i_camera_service.hpp"
#include "minigames/styling/braiding/braiding_config.hpp"
#include "minigames/styling/braiding/i_braiding_services.hpp"

namespace tresses {

/// Gives each segment its camera, which drifts round the head for as long as the tool moves.
class HairBraidingCameaFollow final : public IHairBraidingCameraFollow {
 public:
  void Construct(HairBraidingConfig& config, IHairBraidingService& service,
                 IHairBraidingToolMoveService& toolMoveService, ICameraService& cameraService) {
    _config = &config;
    _service = &service;
    _toolMoveService = &toolMoveService;
    _cameraService = &cameraService;
    service.OnBegin.Add(this, &HairBraidingCameaFollow::Begin);
    service.OnEnd.Add(this, &HairBraidingCameaFollow::End);
  }

 private:
  void Begin() {
    _currentCameraOffset = Vec2(0);
    _toolMoveService->OnSegmentStart.Add(this, &HairBraidingCameaFollow::AssingCamera);
    _toolMoveService->OnToolMove.Add(this, &HairBraidingCameaFollow::CameraMove);
  }

  void End() {
    // Without this, the next `Begin` would subscribe a second time and each move would count
    // twice.
    _toolMoveService->OnSegmentStart.RemoveAll(this);
    _toolMoveService->OnToolMove.RemoveAll(this);
  }

  void AssingCamera(int index) {
    const HairBraidingSegmentData& data = _service->PathView()->braidingSegments.at(index);
    _cameraService->ChangeCameraState(data.cameraStateConfig->stateId, false);
    _rotationAxis = data.rotationAxis;
    // The drift adds up, so a new segment would otherwise go on from the last one's angle.
    _currentCameraOffset = Vec2(0);
  }

  void CameraMove() {
    // Scaling by the frame's time keeps the drift independent of the frame rate. With a
    // `rotationAxis` of (4, 10) and a `cameraSpeed` of 0.5, half a second of movement adds (1,
    // 2.5) degrees.
    _currentCameraOffset += _rotationAxis * Time::Delta() * _config->cameraSpeed;
    _cameraService->SetRotationOffset(Vec3(_currentCameraOffset, 0), true);
  }

  const HairBraidingConfig* _config = nullptr;
  IHairBraidingService* _service = nullptr;
  IHairBraidingToolMoveService* _toolMoveService = nullptr;
  ICameraService* _cameraService = nullptr;
  Vec2 _rotationAxis{0};
  Vec2 _currentCameraOffset{0};  ///< degrees of pitch and yaw
};

}  // namespace tresses
