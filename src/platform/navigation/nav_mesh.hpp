#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.hpp"

namespace tresses {

/// A rectangle on the floor, turned any way.
struct Footprint {
  Vec2 center{0};
  Vec2 halfSize{0};
  Vec2 axis{1, 0};  ///< along its width; of length 1

  /// 0 inside.
  float DistanceTo(Vec2 point) const;
  friend bool operator==(const Footprint&, const Footprint&) = default;
};

/// The part of a flat floor on which an agent's centre may be, as rectangles that share edges. Metres.
class NavMesh {
 public:
  struct Settings {
    /// The floor lies around the origin.
    Vec2 size{10, 10};
    /// The distance that is kept from obstacles and from the floor's edge.
    float agentRadius = 0.3f;
    /// Obstacles are rounded up to this grid.
    float cellSize = 0.1f;
  };

  /// An edge through which a tile is left for `neighbour`; its ends are named as one sees them then.
  struct Portal {
    int neighbour;
    Vec2 left, right;
  };

  struct Tile {
    Vec2 min, max;
    std::vector<Portal> portals;

    Vec2 Nearest(Vec2 point) const { return glm::clamp(point, min, max); }
  };

  NavMesh() = default;
  NavMesh(const Settings& settings, std::span<const Footprint> obstacles);

  std::span<const Tile> Tiles() const { return _tiles; }
  /// The tile that holds `point` or is nearest to it; none when nothing is walkable.
  std::optional<int> NearestTile(Vec2 point) const;
  /// Whether the whole straight line is walkable.
  bool IsClear(Vec2 from, Vec2 to) const;

 private:
  std::vector<Tile> _tiles;
};

}  // namespace tresses
