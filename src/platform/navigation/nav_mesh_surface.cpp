/*
 * Keeps a walkable mesh in step with the live obstacles and answers path queries in world space.
 * Components join a roster while enabled, which is how surfaces find obstacles and agents find
 * surfaces. Nothing is rebuilt when an obstacle moves; `FindPath` and `Version` call `Refresh`
 * first, which compares and rebuilds on demand.
 */
#include "platform/navigation/nav_mesh_surface.hpp"

#include "platform/core/roster.hpp"

namespace tresses {

REGISTER_TYPE(NavMeshObstacle);
REGISTER_TYPE(NavMeshSurface);

void NavMeshObstacle::OnEnabled() { Roster<NavMeshObstacle>::Join(*this); }
void NavMeshObstacle::OnDisabled() { Roster<NavMeshObstacle>::Leave(*this); }

void NavMeshSurface::OnEnabled() { Roster<NavMeshSurface>::Join(*this); }
void NavMeshSurface::OnDisabled() { Roster<NavMeshSurface>::Leave(*this); }

void NavMeshSurface::Check(const Checker& check) const {
  check.That(agentRadius >= 0, "agentRadius", "must not be negative");
  check.That(std::min(size.x, size.y) > 2 * agentRadius, "size", "leaves an agent no room");
  check.That(cellSize > 0, "cellSize", "must be above 0");
}

NavMeshSurface* NavMeshSurface::Nearest(Vec3 position) {
  NavMeshSurface* nearest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  Roster<NavMeshSurface>::ForEach([&](NavMeshSurface& surface) {
    const float beside = Footprint{.halfSize = surface.size / 2.0f}.DistanceTo(surface.OnFloor(position));
    // Combines the distance beside the floor with the height above or below it: 3 beside and 4
    // above make 5. Over the floor only the height counts.
    const float distance = std::hypot(beside, surface.Owner().InverseTransformPoint(position).y);
    if (distance >= least) return;
    least = distance;
    nearest = &surface;
  });
  return nearest;
}

void NavMeshSurface::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
  Refresh();
  corners.clear();
  for (const Vec2 corner : _finder.Find(_mesh, OnFloor(from), OnFloor(to))) {
    corners.push_back(Owner().TransformPoint({corner.x, 0, corner.y}));
  }
}

int NavMeshSurface::Version() {
  Refresh();
  return _version;
}

void NavMeshSurface::Refresh() {
  _seen.clear();
  Roster<NavMeshObstacle>::ForEach([&](const NavMeshObstacle& obstacle) {
    // The obstacle's direction is taken into the surface's space and flattened. Flattening can
    // shorten it, and `Footprint` needs an axis of length 1, hence the `Normalized` below.
    const Vec3 axis = Owner().InverseTransformDirection(obstacle.Owner().Right());
    _seen.push_back(
        {OnFloor(obstacle.Owner().Position()), obstacle.size / 2.0f, Normalized(Vec2(axis.x, axis.z))});
  });
  // The version test forces the first build: with no obstacles both lists are empty and would
  // compare as equal, leaving the mesh unbuilt.
  if (_version > 0 && _seen == _builtAround) return;
  _builtAround = _seen;
  _mesh = NavMesh({size, agentRadius, cellSize}, _builtAround);
  // Agents compare this number with the one they planned for, so it must rise with each rebuild.
  ++_version;
}

Vec2 NavMeshSurface::OnFloor(Vec3 position) const {
  const Vec3 local = Owner().InverseTransformPoint(position);
  return {local.x, local.z};
}

}  // namespace tresses
