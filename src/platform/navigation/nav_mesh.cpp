#include "platform/navigation/nav_mesh.hpp"

namespace tresses {
namespace {

using Cell = glm::ivec2;

/// The cells from `min` up to, but not including, `max`.
struct Block {
  Cell min, max;
};

/// The floor short of its margin, in cells that are wholly clear of the obstacles or not walkable at all.
class Grid {
 public:
  Grid(const NavMesh::Settings& settings, std::span<const Footprint> obstacles) {
    const Vec2 room = glm::max(settings.size - 2 * settings.agentRadius, 0.0f);
    _count = glm::ceil(room / settings.cellSize);
    _origin = -room / 2.0f;
    _cellSize = room / Vec2(glm::max(_count, 1));
    const float clearance = settings.agentRadius + glm::length(_cellSize) / 2;
    for (int y = 0; y < _count.y; ++y) {
      for (int x = 0; x < _count.x; ++x) {
        const Vec2 center = Corner({x, y}) + _cellSize / 2.0f;
        _free.push_back(std::all_of(obstacles.begin(), obstacles.end(), [&](const Footprint& obstacle) {
          return obstacle.DistanceTo(center) >= clearance;
        }));
      }
    }
  }

  Vec2 Corner(Cell cell) const { return _origin + Vec2(cell) * _cellSize; }

  /// Uses all free cells up.
  std::vector<Block> TakeBlocks() {
    std::vector<Block> blocks;
    for (int y = 0; y < _count.y; ++y) {
      for (int x = 0; x < _count.x; ++x) {
        if (IsFree({x, y})) blocks.push_back(TakeBlockAt({x, y}));
      }
    }
    return blocks;
  }

 private:
  /// Cells a side. The search measures its ways from edge to edge, which large tiles would make crude.
  static constexpr int kLargestBlock = 8;

  bool IsFree(Cell cell) const {
    return cell.x < _count.x && cell.y < _count.y && _free[cell.y * _count.x + cell.x];
  }

  bool IsRowFree(const Block& block, int y) const {
    for (int x = block.min.x; x < block.max.x; ++x) {
      if (!IsFree({x, y})) return false;
    }
    return true;
  }

  Block TakeBlockAt(Cell first) {
    Block block{first, first + 1};
    while (block.max.x - first.x < kLargestBlock && IsFree({block.max.x, first.y})) ++block.max.x;
    while (block.max.y - first.y < kLargestBlock && IsRowFree(block, block.max.y)) ++block.max.y;
    for (int y = first.y; y < block.max.y; ++y) {
      for (int x = first.x; x < block.max.x; ++x) _free[y * _count.x + x] = false;
    }
    return block;
  }

  Cell _count;
  Vec2 _origin, _cellSize;
  std::vector<bool> _free;
};

/// The left and the right end of the edge that leads from one block into the other, if they share one.
std::optional<std::pair<Cell, Cell>> SharedEdge(const Block& from, const Block& to) {
  const Cell low = glm::max(from.min, to.min), high = glm::min(from.max, to.max);
  if (low.x > high.x || low.y > high.y || low == high) return std::nullopt;
  const bool lowIsLeft = low.x == high.x ? to.max.x == from.min.x : to.min.y == from.max.y;
  return lowIsLeft ? std::pair(low, high) : std::pair(high, low);
}

/// The shares of a line at which it enters and leaves a tile; crossed when it misses the tile.
std::pair<float, float> Crossing(const NavMesh::Tile& tile, Vec2 from, Vec2 to) {
  constexpr float kSeam = 1e-4f;  // metres by which tiles overlap, so that rounding opens no gap
  const Vec2 low = tile.min - kSeam - from, high = tile.max + kSeam - from, line = to - from;
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    if (line[axis] != 0) {
      enter = std::max(enter, std::min(low[axis] / line[axis], high[axis] / line[axis]));
      leave = std::min(leave, std::max(low[axis] / line[axis], high[axis] / line[axis]));
    } else if (low[axis] > 0 || high[axis] < 0) {
      return {1, 0};
    }
  }
  return {enter, leave};
}

}  // namespace

float Footprint::DistanceTo(Vec2 point) const {
  const Vec2 offset = point - center;
  const Vec2 local(glm::dot(offset, axis), glm::dot(offset, Vec2(-axis.y, axis.x)));
  return glm::length(glm::max(glm::abs(local) - halfSize, 0.0f));
}

NavMesh::NavMesh(const Settings& settings, std::span<const Footprint> obstacles) {
  Grid grid(settings, obstacles);
  const std::vector<Block> blocks = grid.TakeBlocks();
  for (const Block& block : blocks) {
    Tile tile{grid.Corner(block.min), grid.Corner(block.max)};
    for (int other = 0; other < std::ssize(blocks); ++other) {
      if (&blocks[other] == &block) continue;
      if (const auto edge = SharedEdge(block, blocks[other])) {
        tile.portals.push_back({other, grid.Corner(edge->first), grid.Corner(edge->second)});
      }
    }
    _tiles.push_back(std::move(tile));
  }
}

bool NavMesh::IsClear(Vec2 from, Vec2 to) const {
  for (float covered = 0; covered < 1;) {
    const float before = covered;
    for (const Tile& tile : _tiles) {
      const auto [enter, leave] = Crossing(tile, from, to);
      if (enter <= covered) covered = std::max(covered, leave);
    }
    if (covered == before) return false;
  }
  return true;
}

std::optional<int> NavMesh::NearestTile(Vec2 point) const {
  if (_tiles.empty()) return std::nullopt;
  const auto nearest = std::min_element(_tiles.begin(), _tiles.end(), [&](const Tile& a, const Tile& b) {
    return SqrLength(a.Nearest(point) - point) < SqrLength(b.Nearest(point) - point);
  });
  return static_cast<int>(nearest - _tiles.begin());
}

}  // namespace tresses
