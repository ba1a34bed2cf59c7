#pragma once

#include <span>
#include <vector>

#include "platform/core/math.hpp"

namespace tresses {

/// The vertices of a mesh sorted into the cubes of a grid, so that a small shape need only look at the
/// vertices of the cubes that it may reach instead of at all of them.
class VertexGrid {
 public:
  /// About this many vertices to a cube, where they are spread evenly.
  static constexpr float kVerticesPerCube = 8;

  VertexGrid() = default;
  explicit VertexGrid(std::span<const Vec3> vertices) { Build(vertices); }

  /// Lays the grid over `vertices` anew, in the memory of the last.
  void Build(std::span<const Vec3> vertices);

  /// Calls `visit(index)` for the vertices of each cube for which `mayReach(centre, radius)` holds, where
  /// the sphere of that centre and radius holds the cube.
  template <class MayReach, class Visit>
  void ForEachNear(MayReach mayReach, Visit visit) const {
    const float radius = _cubeSize * 0.8661f;  // half the diagonal, with room for rounding
    for (size_t cube = 0; cube + 1 < _starts.size(); ++cube) {
      if (_starts[cube] == _starts[cube + 1] || !mayReach(CentreOf(cube), radius)) continue;
      for (uint32_t i = _starts[cube]; i < _starts[cube + 1]; ++i) visit(_order[i]);
    }
  }

 private:
  uint32_t CubeOf(Vec3 point, float perLength) const;
  Vec3 CentreOf(size_t cube) const;

  Vec3 _corner{0};
  float _cubeSize = 1;
  glm::ivec3 _cubes{1};
  std::vector<uint32_t> _starts;  ///< where each cube's vertices begin in `_order`, and one past the last
  std::vector<uint32_t> _order;   ///< vertex indices, cube by cube
  std::vector<uint32_t> _cubeOf, _next;  ///< of each vertex, and of each cube while it is built
};

}  // namespace tresses
