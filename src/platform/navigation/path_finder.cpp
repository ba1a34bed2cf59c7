/*
 * Finds a short way between two points of a mesh in three passes: `Search` picks a chain of tiles,
 * `PullString` draws a line tightly through their portals, and `CutCorners` straightens what it
 * can. `Find` runs them in this order, since each works on what the one before left in the
 * members. These buffers are used again by each call, so a returned span holds only until the
 * next.
 */
#include "platform/navigation/path_finder.hpp"

namespace tresses {
namespace {

/// Positive when, seen from `apex`, `point` lies to the left of `side`.
float Leftness(Vec2 apex, Vec2 side, Vec2 point) {
  const Vec2 a = side - apex, b = point - apex;
  return a.x * b.y - a.y * b.x;
}

/// The point of a portal, which runs along an axis, that is nearest to `point`.
Vec2 NearestOn(const NavMesh::Portal& portal, Vec2 point) {
  return glm::clamp(point, glm::min(portal.left, portal.right), glm::max(portal.left, portal.right));
}

}  // namespace

std::span<const Vec2> PathFinder::Find(const NavMesh& mesh, Vec2 from, Vec2 to) {
  _corners.clear();
  const std::optional<int> startTile = mesh.NearestTile(from);
  // Without any tile the way is empty; otherwise it holds at least its start.
  if (!startTile) return _corners;
  const Vec2 start = mesh.Tiles()[*startTile].Nearest(from);
  const int endTile = Search(mesh, *startTile, start, to);
  // `endTile` need not hold `to`: when the goal is off the mesh or cannot be reached, the way ends
  // at the closest point of the best tile found.
  const Vec2 end = mesh.Tiles()[endTile].Nearest(to);

  // A portal on which the way starts has no left or right, and is no obstacle either.
  _corridor.assign(1, {endTile, end, end});
  // Follows the visits back from the end, so the corridor is gathered in reverse and turned round
  // afterwards. The end itself goes in first, as a portal of no width on which the funnel closes.
  for (const Visit* visit = &_visits[endTile]; visit->portal; visit = &_visits[visit->previous]) {
    if (NearestOn(*visit->portal, start) == start) break;
    _corridor.push_back(*visit->portal);
  }
  std::reverse(_corridor.begin(), _corridor.end());
  PullString(start);
  CutCorners(mesh);
  return _corners;
}

// Settles tiles in the order of `NextTile`'s estimates until one holds the goal or none is left to
// reach. `best` is the settled tile nearest to the goal, so a goal that is cut off still gives a
// result.
int PathFinder::Search(const NavMesh& mesh, int startTile, Vec2 start, Vec2 goal) {
  const auto shortfall = [&](int tile) { return SqrLength(mesh.Tiles()[tile].Nearest(goal) - goal); };
  _visits.assign(mesh.Tiles().size(), {});
  _visits[startTile] = {0, start};
  int best = startTile;
  for (int tile = startTile; tile >= 0 && shortfall(best) > 0; tile = NextTile(goal)) {
    Visit& visit = _visits[tile];
    visit.settled = true;
    if (shortfall(tile) < shortfall(best)) best = tile;
    for (const NavMesh::Portal& portal : mesh.Tiles()[tile].portals) {
      const Vec2 entry = NearestOn(portal, visit.entry);
      const float cost = visit.cost + glm::distance(visit.entry, entry);
      Visit& next = _visits[portal.neighbour];
      // The visit points at a portal inside the mesh, so `_visits` may only be followed while that
      // mesh is unchanged.
      if (!next.settled && cost < next.cost) next = {cost, entry, tile, &portal};
    }
  }
  return best;
}

// Picks the unsettled tile with the least cost so far plus straight distance to the goal. Returns
// -1 when none has a finite estimate, which ends the search.
int PathFinder::NextTile(Vec2 goal) const {
  int next = -1;
  float least = std::numeric_limits<float>::infinity();
  for (int tile = 0; tile < std::ssize(_visits); ++tile) {
    const Visit& visit = _visits[tile];
    const float estimate = visit.cost + glm::distance(visit.entry, goal);
    if (visit.settled || estimate >= least) continue;
    least = estimate;
    next = tile;
  }
  return next;
}

/// Narrows a funnel from portal to portal. Where one side would cross the other, that one's end is a corner.
void PathFinder::PullString(Vec2 start) {
  _corners.push_back(start);
  Vec2 left = start, right = start;
  size_t leftAt = 0, rightAt = 0;
  for (size_t i = 0; i < _corridor.size(); ++i) {
    const Vec2 apex = _corners.back();
    const NavMesh::Portal& portal = _corridor[i];
    const bool crossesLeft = Leftness(apex, left, portal.right) > 0;
    // Seen from (0, 0), let the funnel's sides be (-1, 1) and (1, 1). A next portal from (3, 2) on
    // its left to (5, 2) on its right lies wholly beyond the right side, so (1, 1) becomes a
    // corner.
    if (crossesLeft || Leftness(apex, right, portal.left) < 0) {
      _corners.push_back(crossesLeft ? left : right);
      // After the loop's increment, the scan goes on with the portal that follows the one the
      // corner came from, with a funnel closed to that corner.
      i = crossesLeft ? leftAt : rightAt;
      left = right = _corners.back();
      continue;
    }
    // An end is taken over only if it narrows the funnel or keeps it as it is; a wider one would
    // allow lines that miss an earlier portal.
    if (Leftness(apex, right, portal.right) >= 0) {
      right = portal.right;
      rightAt = i;
    }
    if (Leftness(apex, left, portal.left) <= 0) {
      left = portal.left;
      leftAt = i;
    }
  }
  // Keeps the end from being listed twice when the last corner, or the start, is already there.
  if (_corners.back() != _corridor.back().left) _corners.push_back(_corridor.back().left);
}

// From each corner, looks for the farthest later one in a clear line and drops those between. The
// next corner is accepted untested, so the inner loop ends. Erasing leaves `from` valid, as it
// lies before the erased range.
void PathFinder::CutCorners(const NavMesh& mesh) {
  for (auto from = _corners.begin(); from + 1 != _corners.end(); ++from) {
    auto to = _corners.end() - 1;
    while (to != from + 1 && !mesh.IsClear(*from, *to)) --to;
    _corners.erase(from + 1, to);
  }
}

}  // namespace tresses
