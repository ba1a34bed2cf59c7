#pragma once

#include "platform/editing/editable.hpp"
#include "platform/spline/bezier_spline.hpp"

namespace tresses {

struct HairExtensionPathConfig;

/// A band along a spline, over which a steered tool moves freely. Its places are in the spline's own space.
class HairExtensionBezierPathView final : public Component, public IEditable {
 public:
  /// From 0 to 1: along the band, across it from the lower edge, and into the depth.
  float xLerpValue = 0, yLerpValue = 0.5f, zLerpValue = 0.5f;
  float verticalHeight = 1;  ///< half the band's width
  float zHeight = 1;
  /// The least and the most of each of the three values.
  Vec2 horizontalMinMaxBound{0}, verticalMinMaxBound{0}, zMinMaxBound{0};
  Optional<Ref<SceneObject>> toolTransform;
  Ref<BezierSpline> splinePath;

  void Construct(HairExtensionPathConfig& config) { _config = &config; }

  void Initialize(SceneObject& tool) { toolTransform = Ref(tool); }
  /// Keeps the values within their bounds, and puts the tool there.
  void MoveTool();

  Vec3 PointUp() const { return splinePath->LocalNormal(xLerpValue); }
  Vec3 PointForward() const { return splinePath->LocalTangent(xLerpValue); }
  Vec3 CurrentSplinePosition() const { return splinePath->LocalPoint(xLerpValue); }
  Vec3 VerticalMinPosition() const { return CurrentSplinePosition() - PointUp() * verticalHeight; }
  Vec3 VerticalMaxPosition() const { return CurrentSplinePosition() + PointUp() * verticalHeight; }
  Vec3 CurrentToolPosition() const { return Across(yLerpValue); }
  Vec3 ZMinPosition() const { return CurrentToolPosition(); }
  Vec3 ZMaxPosition() const { return CurrentToolPosition() - toolTransform->Right() * zHeight; }
  Vec3 CurrentToolPositionTrue() const { return Lerp(ZMinPosition(), ZMaxPosition(), zLerpValue); }

  void OnDraw() const override;

  REFLECT(HairExtensionBezierPathView, xLerpValue, yLerpValue, zLerpValue, verticalHeight, zHeight,
          horizontalMinMaxBound, verticalMinMaxBound, zMinMaxBound, toolTransform, splinePath, MoveTool)

 private:
  Vec3 Across(float share) const { return Lerp(VerticalMinPosition(), VerticalMaxPosition(), share); }

  const HairExtensionPathConfig* _config = nullptr;
};

}  // namespace tresses
