#pragma once

#include "platform/navigation/nav_mesh.hpp"

namespace tresses {

/// Finds ways over a mesh: A* from tile to tile, and then a string pulled taut through their portals.
/// It keeps its working memory from one search to the next.
class PathFinder {
 public:
  /// The corners of the way, from the walkable point nearest to `from` to the reachable one nearest to `to`.
  /// Empty when nothing is walkable. They last until the next search.
  std::span<const Vec2> Find(const NavMesh& mesh, Vec2 from, Vec2 to);

 private:
  /// The best way into one tile so far.
  struct Visit {
    float cost = std::numeric_limits<float>::infinity();
    Vec2 entry{0};
    int previous = -1;
    const NavMesh::Portal* portal = nullptr;  ///< of the previous tile
    bool settled = false;
  };

  /// Returns the tile at which the way ends.
  int Search(const NavMesh& mesh, int startTile, Vec2 start, Vec2 goal);
  /// The most promising tile that is reached and not settled, or -1.
  int NextTile(Vec2 goal) const;
  void PullString(Vec2 start);
  /// Drops the corners that only the choice of tiles had put in the way.
  void CutCorners(const NavMesh& mesh);

  std::vector<Visit> _visits;
  std::vector<NavMesh::Portal> _corridor;
  std::vector<Vec2> _corners;
};

}  // namespace tresses
