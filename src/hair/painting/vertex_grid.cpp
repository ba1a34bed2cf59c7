#include "hair/painting/vertex_grid.hpp"

#include <algorithm>
#include <cmath>

namespace tresses {
namespace {

constexpr int kMostCubesAlong = 64;

}  // namespace

void VertexGrid::Build(std::span<const Vec3> vertices) {
  if (vertices.empty()) {
    _starts.assign(1, 0);
    _order.clear();
    return;
  }
  Vec3 lowest = vertices.front(), highest = vertices.front();
  for (const Vec3 vertex : vertices) {
    lowest = glm::min(lowest, vertex);
    highest = glm::max(highest, vertex);
  }
  // A flat or thin mesh is measured as though it had some depth, so that its cubes do not shrink to nothing.
  const Vec3 extent = highest - lowest;
  const float longest = std::max({extent.x, extent.y, extent.z, 1e-6f});
  const Vec3 measured = glm::max(extent, Vec3(longest / kMostCubesAlong));
  const float cubes = std::max(1.0f, static_cast<float>(vertices.size()) / kVerticesPerCube);
  _cubeSize = std::cbrt(measured.x * measured.y * measured.z / cubes);
  _corner = lowest;
  for (int axis = 0; axis < 3; ++axis) {
    _cubes[axis] = std::clamp(static_cast<int>(std::ceil(extent[axis] / _cubeSize)), 1, kMostCubesAlong);
  }
  // The cubes are at least as large as asked, so that the grid spans the mesh even where counts were capped.
  _cubeSize = std::max({_cubeSize, extent.x / _cubes.x, extent.y / _cubes.y, extent.z / _cubes.z});

  // A counting sort: count each cube's vertices, sum them up to where each cube begins, then place them.
  _cubeOf.resize(vertices.size());
  const float perLength = 1 / _cubeSize;
  for (size_t i = 0; i < vertices.size(); ++i) _cubeOf[i] = CubeOf(vertices[i], perLength);
  _starts.assign(static_cast<size_t>(_cubes.x) * _cubes.y * _cubes.z + 1, 0);
  for (const uint32_t cube : _cubeOf) ++_starts[cube + 1];
  for (size_t cube = 1; cube < _starts.size(); ++cube) _starts[cube] += _starts[cube - 1];
  _next.assign(_starts.begin(), _starts.end() - 1);
  _order.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) _order[_next[_cubeOf[i]]++] = static_cast<uint32_t>(i);
}

uint32_t VertexGrid::CubeOf(Vec3 point, float perLength) const {
  // No vertex lies below the corner, so cutting off the fraction rounds down; the far faces go to the last.
  const auto along = [&](int axis) {
    return std::min(static_cast<int>((point[axis] - _corner[axis]) * perLength), _cubes[axis] - 1);
  };
  return static_cast<uint32_t>(along(0) + _cubes.x * (along(1) + _cubes.y * along(2)));
}

Vec3 VertexGrid::CentreOf(size_t cube) const {
  const auto x = static_cast<int>(cube % _cubes.x), y = static_cast<int>(cube / _cubes.x % _cubes.y),
             z = static_cast<int>(cube / _cubes.x / _cubes.y);
  return _corner + (Vec3(x, y, z) + 0.5f) * _cubeSize;
}

}  // namespace tresses
