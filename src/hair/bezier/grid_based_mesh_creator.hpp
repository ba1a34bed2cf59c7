#pragma once

#include "hair/bezier/path_mesh.hpp"

namespace tresses {

/// Sweeps a cross-section along path points: a ring of vertices for each, and at both ends one more that is
/// drawn together into a cap. Vertex j of ring r has the index r * (points of the section) + j.
class GridBasedMeshCreator {
 public:
  /// The vertices are in the space of `objectTransform`.
  /// `edgeLoopsAmount` is the most path points that it will be given.
  GridBasedMeshCreator(int edgeLoopsAmount, const SceneObject& objectTransform)
      : _edgeLoopsAmount(edgeLoopsAmount),
        _mostPathPoints(edgeLoopsAmount),
        _objectTransform(objectTransform) {}

  /// The section `vertices` ends with its first point again. It is scaled by `taperCurve`, or with an
  /// `animationState` of 1 by `shapeAnimator`.
  void GenerateMeshOnCurve(std::span<const PathPoint> curvePositions, std::span<const Vec3> vertices,
                           const Curve& taperCurve, const Curve& shapeAnimator, float animationState);
  /// Fails unless there are as many points as the grid was generated for.
  void UpdateMeshShape(std::span<const PathPoint> curvePositions, const Curve& taperCurve,
                       const Curve& shapeAnimator, float animationState);

  /// Always the same mesh, which the call brings up to date.
  const Asset<Mesh>& GetMesh();
  void ClearMesh() { _mesh->Edit().Clear(); }

  Vec3 GetVertexPos(size_t index) const { return _verts.at(index); }
  void SetVertexPos(size_t index, Vec3 position) { _verts.at(index) = position; }
  void SetEdgeloopVertices() {}

 private:
  void WeaveGrid();
  /// Makes room for the tube along the whole path, so that a tube pulled longer takes no memory as it grows.
  void ReserveWholeTube(size_t around);

  std::vector<Vec3> _verts;
  std::vector<Vec3> _vertsLoop;
  std::vector<uint32_t> _tris;
  std::vector<Vec3> _uv;
  Asset<Mesh> _mesh = Asset<Mesh>::Create();
  size_t _edgeLoopsAmount;
  size_t _mostPathPoints;
  Ref<const SceneObject> _objectTransform;
};

}  // namespace tresses
