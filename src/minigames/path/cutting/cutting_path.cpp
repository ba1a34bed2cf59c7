/*
 * Places the scissors on a band of splines: one coordinate runs along each spline, the other
 * blends between two neighbours. MoveTool clamps both coordinates, samples each spline, then sets
 * the tool's position and facing, so GetCurrentPosition reads fresh samples. Initialize must have
 * supplied the tool before the first MoveTool.
 */
#include "minigames/path/cutting/cutting_path.hpp"

namespace tresses {

void SplineBand::OnCreated() {
  _pathPositions.assign(paths.size(), kZero);
  _segmentSize = 1 / (static_cast<float>(paths.size()) - 1);
}

void SplineBand::SampleSplines() {
  for (size_t i = 0; i < paths.size(); ++i) _pathPositions.at(i) = paths[i]->Point(xLerpValue);
}

Vec3 SplineBand::GetCurrentPosition() {
  // The last spline starts no segment: it is the far end of the one before.
  const auto lastSegment = static_cast<float>(paths.size()) - 2;
  // With three splines a segment is 0.5, so 0.75 across falls in segment 1, halfway along it. At 1
  // the quotient is 2, and the clamp holds it at 1 so that the index after it still exists.
  _currentSegmentIndex = static_cast<int>(Clamp(yLerpValue / _segmentSize, 0, lastSegment));
  const float across = (yLerpValue - static_cast<float>(_currentSegmentIndex) * _segmentSize) / _segmentSize;
  return Lerp(_pathPositions.at(_currentSegmentIndex), _pathPositions.at(_currentSegmentIndex + 1), across);
}

void SplineBand::Check(const Checker& check) const {
  check.That(paths.size() >= 2, "paths", "a surface needs at least two splines");
}

void HairCuttingPath::MoveTool() {
  // Written back to the fields, so that pushing against an edge stores up no travel to undo.
  xLerpValue = Clamp(xLerpValue, horizontalMinMaxBound.x, horizontalMinMaxBound.y);
  yLerpValue = Clamp(yLerpValue, verticalMinMaxBound.x, verticalMinMaxBound.y);
  SampleSplines();

  SceneObject& tool = *_toolTransform;
  tool.SetPosition(GetCurrentPosition());
  if (rotateSplineDir) rotateDir = splinePath->Tangent(xLerpValue);
  tool.SetRotation(LookRotation(rotateDir, splinePath->Normal(xLerpValue)));

  const Vec3 angles = tool.Euler();
  // The clamp below needs signed degrees: a pitch of 350 becomes -10 and stays within bounds of
  // -20 to 20, where the raw 350 would be forced to 20.
  currentXRotation = Repeat(angles.x + 180, 360) - 180;
  if (!constrictRotation) return;
  tool.SetEuler({Clamp(currentXRotation, rotationBounds.x, rotationBounds.y), angles.y, angles.z});
}

void HairCuttingPathView::Reset() {
  transformCached = Owner();
  for (const auto& child : Owner().Children()) {
    if (auto* surface = child->Get<HairCuttingPath>()) paths.emplace_back(*surface);
  }
}

void HairCuttingPathView::Check(const Checker& check) const {
  check.That(!paths.empty(), "paths", "a cut needs a surface");
  check.That(passThreshold <= 1, "passThreshold", "a share above 1 is never reached");
}

/// A test bench for authors: keeps an object at a place of the band.
class TriplePathLerpTest final : public SplineBand {
 public:
  Ref<SceneObject> moveObject;

  REFLECT_DERIVED(TriplePathLerpTest, SplineBand, moveObject)

 private:
  void OnFrame() override {
    SampleSplines();
    moveObject->SetPosition(GetCurrentPosition());
  }
};

REGISTER_TYPE(HairCuttingCameraOffset);
REGISTER_TYPE(HairCuttingPath);
REGISTER_TYPE(HairCuttingPathView);
REGISTER_TYPE(TriplePathLerpTest);

}  // namespace tresses
