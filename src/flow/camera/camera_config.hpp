#pragma once

#include <string>
#include <vector>

#include "flow/camera/camera_view.hpp"
#include "platform/content/id.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

/// A named pose of the camera. Each speed is the share of the remaining way that is covered in a second.
struct CameraStateConfig : Config {
  std::string stateId;
  bool allowsOffsets = true;
  /// The point that the camera orbits.
  Vec3 movementOffset = kZero;
  Vec3 movementChangeSpeed = kZero;
  float distance = 0;  ///< metres behind that point
  float distanceChangeSpeed = 0;
  /// Euler angles, approached as plain numbers. A transition ends only on angles in [0, 360).
  Vec3 rotation = kZero;
  Vec3 rotationChangeSpeed = kZero;
  Vec2 clipping{0};  ///< near and far, in metres
  float clippingChangeSpeed = 0;
  float fieldOfView = 0;  ///< degrees, vertical
  float fieldOfViewChangeSpeed = 0;
  bool orthographicView = false;
  float orthographicSize = 10;

  void Check(const Checker& check) const override;

  REFLECT(CameraStateConfig, stateId, allowsOffsets, movementOffset, movementChangeSpeed, distance,
          distanceChangeSpeed, rotation, rotationChangeSpeed, clipping, clippingChangeSpeed, fieldOfView,
          fieldOfViewChangeSpeed, orthographicView, orthographicSize)
};

struct CameraConfig : Config {
  std::vector<Asset<CameraStateConfig>> cameraStates;
  Template<CameraView> cameraViewPrefab;
  /// How near a transition must come to have ended: metres for the position, degrees for the rotation.
  float transitionFinishedDistance = 0.1f;

  void Initialize();
  /// Null for an unknown id.
  const CameraStateConfig* GetCameraForState(std::string_view stateId) const;

  void Check(const Checker& check) const override;

  REFLECT(CameraConfig, cameraStates, cameraViewPrefab, transitionFinishedDistance)

 private:
  NameMap<const CameraStateConfig*> _statesDictionary;
};

}  // namespace tresses
