#pragma once

#include <vector>

#include "platform/editing/editable.hpp"
#include "platform/scene/component.hpp"

namespace tresses {

/// A drawing aid: works out the first segment through its anchors, for the editor to show as white lines
/// between the control points and green spheres along the curve.
class BezierDebugView final : public Component, public IEditable {
 public:
  int samples = 0;
  /// A handle is as long as its anchor's local scale along z.
  std::vector<Ref<SceneObject>> anchorPoints;
  float pointsRadius = 0.25f;

  const std::vector<Vec3>& LinePoints() const { return _linePoints; }
  const std::vector<Vec3>& ControlPoints() const { return _controlPoints; }

  void OnDraw() const override;
  bool RunsWhileEditing() const override { return true; }

  REFLECT(BezierDebugView, samples, anchorPoints, pointsRadius)

 private:
  void OnFrame() override;

  std::vector<Vec3> _linePoints, _controlPoints;
};

}  // namespace tresses
