#pragma once

#include "hair/bezier/path_mesh.hpp"

namespace tresses {

/// A flat ribbon along a path: two vertices for each point, the first on its right. Their tangents run
/// towards the tip, with the vertex's offset to the right in w, from which the hair shader rounds the ribbon
/// out.
class BezierMeshGenerator final : public PathMesh {
 public:
  float width = 0;  ///< metres
  /// Shares of `width` from root (0) to tip (1).
  Curve widthOverLength, animateWidth;
  /// The share of the path that is built.
  float PrecentDrawn = 1;
  /// 0 takes `widthOverLength`, 1 `animateWidth`.
  float animateThickness = 0;

  /// These build the mesh anew.
  void UpdatePercentageDrawn(float percentage);
  void IncrementPercentageDrawn(float amt) { UpdatePercentageDrawn(PrecentDrawn + amt); }
  void DecrementPercentageDrawn(float amt) { UpdatePercentageDrawn(PrecentDrawn - amt); }
  /// These show once the mesh is next built or moved.
  void UpdateWidth(float val) { width = val; }
  void UpdateThickness(float val) { animateThickness = val; }

  /// Channel 0: u spans the strand's column of the streaks, and v runs from 1 at the root to 0 at the tip.
  void CalculateUV();
  void SetUVAtlasPosition(int position);
  /// Channel 1: u is turns round the parent's up axis, from its front, or from its back when x is negative;
  /// v runs from z to w. This channel and the next last until the mesh is built or moved.
  void SetColorUv(Vec4 uvRange);
  /// Channel 2: u is x on the right edge and y on the left; v runs from 0 at the root to 1.
  void SetPaintingUv(Vec4 uvRange);

  /// A copy, in the strand's own space.
  std::vector<Vec3> Vertices() const { return _mesh->Data().positions; }
  /// 0 where the result would not be finite.
  static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);

  REFLECT_DERIVED(BezierMeshGenerator, PathMesh, width, widthOverLength, animateWidth, PrecentDrawn,
                  animateThickness, CalculateUV)

 private:
  static constexpr float _uvSize = 0.2f;
  static constexpr int kAtlasColumns = 4;

  void OnEnabled() override;
  float DrawnShare() const override { return PrecentDrawn; }
  Asset<Mesh> NewMesh() override { return Asset<Mesh>::Create("Hair Strand"); }
  void Build() override;
  void MoveVertices() override;
  void UpdateCollider();

  int _uvAtlasPosition = 0;
};

}  // namespace tresses
