#pragma once

#include <optional>

#include "hair/bezier/grid_based_mesh_creator.hpp"

namespace tresses {

/// The cross-section of a tube. A tube reads only `vertices`.
struct HairStrandGeometryConfig : Config {
  int edgeloops = 0;
  int vertexPerEdge = 0;
  /// A ring round the z axis, which ends with its first point again.
  std::vector<Vec3> vertices;
  Optional<Asset<Mesh>> meshShape;

  REFLECT(HairStrandGeometryConfig, edgeloops, vertexPerEdge, vertices, meshShape)
};

/// A closed tube along a path, which can grow along it.
class BezierMeshAttacher final : public PathMesh {
 public:
  Asset<HairStrandGeometryConfig> _config;
  /// Scales the cross-section, from the next `ResetMesh` on.
  float thickness = 1;
  /// Further scales, from the root (0) to the end of what is drawn (1).
  Curve taperCurve, animationCurve;
  /// The share of the path that is built.
  float _precentDrawn = 1;
  /// 0 takes `taperCurve`, 1 `animationCurve`.
  float _animateThickness = 1;
  /// The drawn share must change by more than this for the tube to be built again.
  float _remeshTreshold = 0.005f;

  void UpdatePercentageDrawn(float percentage);
  void IncrementPercentageDrawn(float amt) { UpdatePercentageDrawn(_precentDrawn + amt); }
  void DecrementPercentageDrawn(float amt) { UpdatePercentageDrawn(_precentDrawn - amt); }
  float ReturnPercentageDrawn() const { return _precentDrawn; }

  void UpdateWidth(float val) { thickness = val; }
  /// It shows once the tube is next built or moved.
  void UpdateThickness(float val) { _animateThickness = val; }
  void UpdateColor() {}

  REFLECT_DERIVED(BezierMeshAttacher, PathMesh, _config, thickness, taperCurve, animationCurve, _precentDrawn,
                  _animateThickness, _remeshTreshold)

 private:
  void OnEnabled() override;
  float DrawnShare() const override { return _precentDrawn; }
  Asset<Mesh> NewMesh() override;
  void Build() override;
  void MoveVertices() override;

  std::optional<GridBasedMeshCreator> _meshCreator;
  std::vector<Vec3> _edgeLoop;
  float _peviousDrawnState = 1;
};

}  // namespace tresses
