/*
 * Builds a mesh row by row by interpolating between paired start and end handles, and hands back
 * its positions for the caller to read.
 */
#include "hair/shapes/grid_from_points.hpp"

namespace tresses {

const std::vector<Vec3>& GridFromPoints::Generate(MeshRenderer& meshFilter, const Transform& space, int yRes,
                                                  Handles startPoints, Handles endPoints) {
  if (yRes < 1 || startPoints.size() != endPoints.size())
    Fail("a grid needs a yRes of at least 1, and as many end points as start points");
  meshFilter.mesh = _mesh = Asset<Mesh>::Create("Procedural Grid");
  MeshData& data = _mesh->Edit();
  const auto across = static_cast<uint32_t>(startPoints.size());
  for (int row = 0; row <= yRes; ++row) {
    const float v = static_cast<float>(row) / static_cast<float>(yRes);
    for (uint32_t k = 0; k < across; ++k) {
      data.positions.push_back(
          space.InverseTransformPoint(Lerp(startPoints[k]->Position(), endPoints[k]->Position(), v)));
      data.uv0.emplace_back(static_cast<float>(k) / static_cast<float>(across), v, 0);
      data.tangents.emplace_back(1, 0, 0, -1);
      // The last row and the last column have no further neighbours to form a quad with.
      if (row == yRes || k + 1 == across) continue;
      // With 3 handles, row 0 and k 1 give here 1 and next 4, so the quad is the triangles 1, 4, 2
      // and 2, 4, 5.
      const uint32_t here = row * across + k, next = here + across;
      data.indices.insert(data.indices.end(), {here, next, here + 1, here + 1, next, next + 1});
    }
  }
  data.RecalculateNormals();
  return data.positions;
}

}  // namespace tresses
