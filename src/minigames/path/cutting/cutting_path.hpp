#pragma once

#include <vector>

#include "minigames/path/cutting/progress_colliders.hpp"
#include "platform/content/curve.hpp"

namespace tresses {

/// How the camera frames one surface, on top of its state.
class HairCuttingCameraOffset final : public Component {
 public:
  float cameraSpeed = 0;   ///< degrees a second, with the stick pushed fully sideways
  Vec2 yRotationRange{0};  ///< the least and the most of the yaw offset
  /// Euler angles. Play turns the yaw.
  Vec3 rotationOffset = kZero;
  Vec3 positionOffset = kZero;
  float distanceOffset = 0;
  /// A factor on the speed, by how far along the surface the scissors are.
  Curve cameraFollowCurve;

  REFLECT(HairCuttingCameraOffset, cameraSpeed, yRotationRange, rotationOffset, positionOffset,
          distanceOffset, cameraFollowCurve)
};

/// A place on the band between splines that lie side by side.
class SplineBand : public Component {
 public:
  /// At least two, in order across the band.
  std::vector<Ref<BezierSpline>> paths;
  /// Along the splines and across them, both from 0 to 1.
  float xLerpValue = 0, yLerpValue = 0.5f;

  /// Between the splines' points as they were last sampled.
  Vec3 GetCurrentPosition();
  void Check(const Checker& check) const override;

  REFLECT(SplineBand, paths, xLerpValue, yLerpValue)

 protected:
  void SampleSplines();

 private:
  void OnCreated() override;

  std::vector<Vec3> _pathPositions;
  float _segmentSize = 1;
  int _currentSegmentIndex = 0;
};

/// The surface round the hair that the scissors move over.
class HairCuttingPath final : public SplineBand {
 public:
  Ref<HairCuttingCameraOffset> cameraOffset;
  Vec2 toolSpeed{0};  ///< shares of the surface a second, along and across, with the stick pushed fully
  float currentXRotation = 0;  ///< the scissors' pitch before it is constricted, from -180 to 180
  Vec2 rotationBounds{0};
  /// The facing when it is not the guide spline's.
  Vec3 rotateDir = kZero;
  bool rotateSplineDir = true;
  bool constrictRotation = false;
  float verticalHeight = 1;  ///< a note for authors
  Vec2 horizontalMinMaxBound{0}, verticalMinMaxBound{0};
  /// Gives the scissors their facing and their up.
  Ref<BezierSpline> splinePath;

  void Initialize(SceneObject& toolTransform) { _toolTransform = toolTransform; }
  void MoveTool();

  /// For authoring: takes the first spline below as the guide.
  void Reset() { splinePath = Owner().GetInChildren<BezierSpline>(); }

  REFLECT_DERIVED(HairCuttingPath, SplineBand, cameraOffset, toolSpeed, rotationBounds, rotateDir,
                  rotateSplineDir, constrictRotation, verticalHeight, horizontalMinMaxBound,
                  verticalMinMaxBound, splinePath, Reset)

 private:
  Ref<SceneObject> _toolTransform;
};

/// The root of one cut.
class HairCuttingPathView final : public Component {
 public:
  std::string id;
  float passThreshold = 0.8f;  ///< the share of the progress colliders that wins
  Ref<SceneObject> transformCached;
  /// The game is played on the first.
  std::vector<Ref<HairCuttingPath>> paths;
  Template<HairCuttingColliders> colliders;
  /// The hint, which goes soon after the first touch.
  Ref<SceneObject> ftue;

  /// For authoring: appends the surfaces of the children.
  void Reset();
  void Check(const Checker& check) const override;

  REFLECT(HairCuttingPathView, id, passThreshold, transformCached, paths, colliders, ftue, Reset)
};

}  // namespace tresses
