#pragma once

#include "platform/navigation/path_finder.hpp"
#include "platform/scene/component.hpp"

namespace tresses {

/// Something that agents walk round while it is live: a rectangle around its object, turned with it.
class NavMeshObstacle final : public Component {
 public:
  Vec2 size{1, 1};  ///< metres along the object's x and z

  REFLECT(NavMeshObstacle, size)

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// A flat floor in its object's x-z plane, which must not be scaled. Its mesh follows the obstacles.
class NavMeshSurface final : public Component {
 public:
  Vec2 size{10, 10};  ///< metres, around the object
  /// The distance that agents keep from obstacles and from the edge.
  float agentRadius = 0.3f;
  /// How finely the mesh follows the obstacles' outlines.
  float cellSize = 0.1f;

  /// The live surface that is nearest to `position`, or null.
  static NavMeshSurface* Nearest(Vec3 position);

  /// Replaces `corners` by those of the way, in world space; see `PathFinder::Find`.
  void FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);
  /// Changes whenever an obstacle has come, gone or moved, which makes earlier ways void.
  int Version();
  void Check(const Checker& check) const override;

  REFLECT(NavMeshSurface, size, agentRadius, cellSize)

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Refresh();
  Vec2 OnFloor(Vec3 position) const;

  NavMesh _mesh;
  PathFinder _finder;
  std::vector<Footprint> _builtAround, _seen;
  int _version = 0;  ///< 0 until the mesh is first built
};

}  // namespace tresses
