#pragma once

#include <string>
#include <vector>

#include "flow/camera/camera_config.hpp"
#include "platform/editing/editable.hpp"
#include "platform/spline/bezier_spline.hpp"

namespace tresses {

class IToolsService;

/// The tool's way along one braid.
class HairBraidingSegment final : public Component, public IEditable {
 public:
  /// For authoring: a stand-in that shows how the tool would lie.
  Optional<Ref<SceneObject>> toolTest;
  Ref<BezierSpline> spline;
  /// Where the tool is on the spline, from 0 to 1.
  float lerpValue = 0;

  void Construct(IToolsService& toolService) { _toolService = &toolService; }

  void Initialize(float startValue) { lerpValue = startValue; }
  void SetLerpValue(float value) { lerpValue = Clamp01(value); }
  /// Lays the held tool on the spline, looking back over what it has braided.
  void MoveTool();
  /// For authoring: lays `toolTest` there.
  void OnEdited() override;

  REFLECT(HairBraidingSegment, toolTest, spline, lerpValue)

 private:
  void Lay(SceneObject& object) const;

  IToolsService* _toolService = nullptr;
};

struct HairBraidingSegmentData {
  Ref<HairBraidingSegment> segment;
  /// The way to swipe. It is both the hint's last word and its animator's state.
  std::string ftueId;
  /// Shares of the spline.
  float startValue = 0, finishValue = 0;
  /// The camera's drift in pitch and yaw, in degrees for each second that the tool moves.
  Vec2 rotationAxis{0};
  Asset<CameraStateConfig> cameraStateConfig;

  REFLECT(HairBraidingSegmentData, segment, ftueId, startValue, finishValue, rotationAxis, cameraStateConfig)
};

class HairBraidingPathView final : public Component {
 public:
  std::string id;
  /// In the order of braiding.
  std::vector<HairBraidingSegmentData> braidingSegments;

  void Check(const Checker& check) const override;

  REFLECT(HairBraidingPathView, id, braidingSegments)
};

}  // namespace tresses
