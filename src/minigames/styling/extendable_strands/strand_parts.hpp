#pragma once

#include "hair/bezier/bezier_mesh_generator.hpp"
#include "hair/strands/strand_view.hpp"

namespace tresses {

/// A strand that is seen. Its tip eases after a target.
class ExtandableStrandView final : public Component {
 public:
  Ref<StrandView> strand;
  Ref<BezierMeshGenerator> _meshGenerator;
  Ref<SceneObject> _tipTransform;

  /// `strandTypeIndex` is its column of the streaks.
  void Initialize(int segmentsAmount, int strandTypeIndex);
  void UpdateTipPosition(Vec3 position) { _targetTipPosition = position; }

  /// For authoring: finds the strand and its ribbon.
  void Reset();

  REFLECT(ExtandableStrandView, strand, _meshGenerator, _tipTransform, Reset)

 private:
  static constexpr float _lerpSpeed = 6;  ///< per second

  void OnFrame() override;

  std::optional<Vec3> _targetTipPosition;
};

/// The line of the strands' roots. Progress runs from 0 to 1, evenly from point to point.
class ExtandableStrandsSpawnPathView final : public Component {
 public:
  std::vector<Ref<SceneObject>> pathPoints;

  Vec3 GetPositionForPathProgress(float progress) const;
  Quat GetRotationForPathProgress(float progress) const;

  /// For authoring: takes its children for the points.
  void Reset();
  void Check(const Checker& check) const override;

  REFLECT(ExtandableStrandsSpawnPathView, pathPoints, Reset)

 private:
  template <class Value>
  Value Sample(float progress, Value (Transform::*get)() const) const;
};

/// A strand that only guides others. Its length is its scale along y, and its node shows whether that is
/// right.
class WigMasterStrand final : public Component {
 public:
  Ref<SceneObject> tipTransform;
  Ref<Renderer> moveObjectRenderer;
  Color unselectedColor, selectedColor, matchColor;
  /// The length, the length that is asked for, the gap between the two, and the gap that is allowed.
  float currProgress = 0, targetReference = 0, diff = 0, percentage = 0;
  /// 1 while it matches.
  int isTargetSatisfied = 0;

  void Setup(Color unselected, Color selected, Color match, float target);
  void IsMatched() { Show(1, matchColor); }
  void IsNotMatched() { Show(0, unselectedColor); }
  void SelectedState(bool /*selected*/) {}

  REFLECT(WigMasterStrand, tipTransform, moveObjectRenderer, unselectedColor, selectedColor, matchColor,
          currProgress, targetReference, diff, percentage, isTargetSatisfied)

 private:
  void OnFrame() override;
  void Show(int satisfied, Color color);
};

}  // namespace tresses
