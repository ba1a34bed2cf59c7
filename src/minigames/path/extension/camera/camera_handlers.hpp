#pragma once

#include "flow/camera/i_camera_service.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "minigames/path/extension/config/extension_config.hpp"
#include "minigames/path/extension/config/rotation_configs.hpp"
#include "minigames/path/extension/i_extension_services.hpp"

namespace tresses {

/// Takes the game's three camera states, and in the second lays an orbit over it while the finger is down.
class HairExtensionCameraBase : public IHairExtensionCameraHandler {
 public:
  void Construct(IPlayerControlService& playerControlService, HairExtensionPathConfig& config,
                 IHairExtensionPathService& pathService, ICameraService& cameraService,
                 IStagesService& stagesService, IHairExtensionPathSpawner& pathSpawner);

  void SetVerticalFollow(bool state) override { _moveVertical = state; }
  void MoveToFinalCamera() override;
  /// Takes effect with the next step of the orbit.
  void ZoomCamera(float value) { _distanceOffset = value; }
  void AssignSigns();

 protected:
  const HairExtensionPathConfig* _config = nullptr;
  ICameraService* _cameraService = nullptr;
  IHairExtensionPathSpawner* _pathSpawner = nullptr;
  PlayerControlJoystickModule* _joystick = nullptr;
  int _rotationHorizontalSign = 0, _rotationVerticalSign = 0;

 private:
  /// The path's state has been taken, and the angles are at their start.
  virtual void StartZoom() = 0;
  /// A factor of `kDegreesPerSpeed`.
  virtual float OrbitSpeed(Vec3 stick) const = 0;
  virtual float FollowVertically(float degrees, Vec3 stick) const = 0;

  void SetInitialCamera();
  void GameStart();
  void OnDrag(Vec3 stick);
  void MoveVertical(Vec3 stick);

  IStagesService* _stagesService = nullptr;
  Asset<HairExtensionRotationPresetConfig> _rotationPresetConfig;
  float _distanceOffset = 0;
  float _rotationHorizontal = 0, _rotationVertical = 0;  ///< degrees
  bool _moveVertical = true;
};

/// Orbits at the path's own speed, and so keeps up with the held tool.
class HairExtensionCameraHandler final : public HairExtensionCameraBase {
  void StartZoom() override;
  float OrbitSpeed(Vec3 stick) const override;
  float FollowVertically(float degrees, Vec3 /*stick*/) const override { return degrees; }
};

/// Orbits as the stick leans, and draws back while the finger is up. It is not bound.
class HairExtensionCameraFollow final : public HairExtensionCameraBase {
 public:
  void MoveToFinalCamera() override;

 private:
  void StartZoom() override;
  float OrbitSpeed(Vec3 stick) const override;
  float FollowVertically(float degrees, Vec3 stick) const override;

  bool _canMove = false;  ///< whether a pivot has put the tool down
};

}  // namespace tresses
