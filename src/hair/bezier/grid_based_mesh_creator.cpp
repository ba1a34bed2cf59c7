/*
 * Builds a tube in lists of its own and copies them into the mesh only when GetMesh is called.
 * GenerateMeshOnCurve fixes the number of rings, then places the vertices and weaves the
 * triangles. UpdateMeshShape rewrites positions alone, so it has to follow a generation with the
 * same number of path points. Changes to the vertices stay out of sight until the next GetMesh.
 */
#include "hair/bezier/grid_based_mesh_creator.hpp"

#include <algorithm>

namespace tresses {
namespace {

constexpr size_t kCaps = 2;

}  // namespace

void GridBasedMeshCreator::GenerateMeshOnCurve(std::span<const PathPoint> curvePositions,
                                               std::span<const Vec3> vertices, const Curve& taperCurve,
                                               const Curve& shapeAnimator, float animationState) {
  _vertsLoop.assign(vertices.begin(), vertices.end());
  ReserveWholeTube(_vertsLoop.size());
  // Set before UpdateMeshShape, which compares the path with it: 10 path points make 12 rings.
  _edgeLoopsAmount = curvePositions.size() + kCaps;
  // The list gets its full size here, because UpdateMeshShape writes through an iterator and never
  // adds a vertex.
  _verts.assign(_edgeLoopsAmount * _vertsLoop.size(), kZero);
  UpdateMeshShape(curvePositions, taperCurve, shapeAnimator, animationState);
  WeaveGrid();
}

void GridBasedMeshCreator::UpdateMeshShape(std::span<const PathPoint> curvePositions, const Curve& taperCurve,
                                           const Curve& shapeAnimator, float animationState) {
  if (curvePositions.size() + kCaps != _edgeLoopsAmount)
    Fail("{} path points do not fit a tube of {} rings", curvePositions.size(), _edgeLoopsAmount);
  // Without points there is no front or back to place the caps at, so the vertices stay as they
  // are.
  if (curvePositions.empty()) return;

  const LocalSpace local(*_objectTransform);
  // The whole first ring falls on one point, which closes the tube. `fill_n` returns the place
  // after it, where ring 1 begins.
  auto vertex = std::fill_n(_verts.begin(), _vertsLoop.size(), local.Position(curvePositions.front().pos));
  for (size_t i = 0; i < curvePositions.size(); ++i) {
    const float scale =
        BlendProfiles(taperCurve, shapeAnimator, animationState, ShareAlong(i, curvePositions.size()));
    const Vec3 center = local.Position(curvePositions[i].pos);
    const glm::mat3 axes = glm::mat3_cast(local.Rotation(curvePositions[i].rot)) * scale;
    // The offset is subtracted, so a section point at (1, 0, 0) lands on the negative side of the
    // scaled x axis.
    for (const Vec3 point : _vertsLoop) *vertex++ = center - axes * point;
  }
  std::fill(vertex, _verts.end(), local.Position(curvePositions.back().pos));
}

const Asset<Mesh>& GridBasedMeshCreator::GetMesh() {
  MeshData& data = _mesh->Edit();
  data.positions = _verts;
  data.indices = _tris;
  data.uv0 = _uv;
  // Normals come last, once the new positions and triangles are in place.
  data.RecalculateNormals();
  return _mesh;
}

void GridBasedMeshCreator::ReserveWholeTube(size_t around) {
  const size_t vertices = (_mostPathPoints + kCaps) * around;
  // Six indices for each vertex is a little more than needed, since the last ring and the last
  // point of a ring start no quad.
  const size_t indices = 6 * vertices;
  _verts.reserve(vertices);
  _uv.reserve(vertices);
  _tris.reserve(indices);
  // The mesh's lists are copied from those above, which keeps their room as long as it suffices.
  MeshData& data = _mesh->Edit();
  for (std::vector<Vec3>* list : {&data.positions, &data.normals, &data.uv0}) list->reserve(vertices);
  data.indices.reserve(indices);
}

void GridBasedMeshCreator::WeaveGrid() {
  const auto around = static_cast<uint32_t>(_vertsLoop.size());
  _tris.clear();
  _uv.clear();
  for (uint32_t ring = 0; ring < _edgeLoopsAmount; ++ring) {
    for (uint32_t j = 0; j < around; ++j) {
      _uv.emplace_back(ShareAlong(j, around), ShareAlong(ring, _edgeLoopsAmount), 0);
      // The section repeats its first point, so the quad before the last point already closes the
      // seam, with u running up to 1 there.
      if (ring + 1 == _edgeLoopsAmount || j + 1 == around) continue;
      const uint32_t here = ring * around + j, next = here + around;
      // With 4 points around, ring 1 and j 2 give here 6 and next 10, hence the triangles 6, 11,
      // 10 and 6, 7, 11.
      _tris.insert(_tris.end(), {here, next + 1, next, here, here + 1, next + 1});
    }
  }
}

}  // namespace tresses
