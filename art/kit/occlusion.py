"""Bakes ambient occlusion into vertices. Needs Blender's Python, for its ray casts."""
import numpy as np
from mathutils.bvhtree import BVHTree

from kit.mesh import Mesh, coincident, flatten, merge
from kit.vectors import perpendicular, stack

GOLDEN_ANGLE = np.pi * (3 - np.sqrt(5))


class Occluders:
    """The surfaces that block light."""

    def __init__(self, meshes):
        whole = merge([Mesh(mesh.positions, mesh.triangles, mesh.normals) for mesh in flatten(meshes)])
        self._tree = BVHTree.FromPolygons(whole.positions.tolist(), whole.triangles.tolist())

    def distances(self, origin, directions, reach):
        """How far each ray from one origin travels, up to `reach`."""
        origin = tuple(origin)
        hits = (self._tree.ray_cast(origin, ray, reach)[3] for ray in np.asarray(directions).tolist())
        return np.array([reach if hit is None else hit for hit in hits])

    def distance_to(self, point, reach):
        """How far the nearest surface is, up to `reach`."""
        distance = self._tree.find_nearest(tuple(point), reach)[3]
        return reach if distance is None else distance

    def buried(self, points, normals, lift=0.0025):
        """Whether each point of a surface is sunk in another solid: it sees nothing but the backs of faces."""

        def sees_only_backs(origin, fan):
            hits = ((ray, self._tree.ray_cast(tuple(origin), ray)[1]) for ray in fan.tolist())
            return all(normal is not None and normal.dot(ray) > 0 for ray, normal in hits)

        return np.array([sees_only_backs(*pair) for pair in zip(points + normals * lift, _fans(normals, 6))])

    def openness(self, points, normals, reach, rays=32, lift=0.0025):
        """From 0 (shut in) to 1 (open) for each point. What is nearer darkens more; beyond `reach`, not at all."""
        travelled = [self.distances(p, fan, reach) for p, fan in zip(points + normals * lift, _fans(normals, rays))]
        return np.mean((np.reshape(travelled, (-1, rays)) / reach) ** 2, 1)


def bake(meshes, reach, occluders=None, rays=32, blur=1, lift=0.0025):
    """The meshes, as a flat list, with their occlusion. They shade each other unless `occluders` are given.

    A reach of 0.18 m suits a customer and 0.3 m furniture. Rays start `lift` metres above the surface.
    """
    meshes = flatten(meshes)
    scene = Occluders(meshes if occluders is None else occluders)
    raw = (scene.openness(mesh.positions, mesh.normals, reach, rays, lift) for mesh in meshes)
    return [mesh.but(occlusion=blurred(mesh, values, blur)) for mesh, values in zip(meshes, raw)]


def blurred(mesh, values, passes):
    """Averages a per-vertex value with its neighbours', across seams too."""
    places = coincident(mesh.positions)
    corners = places[mesh.triangles].ravel()
    uses = np.maximum(np.bincount(corners, minlength=len(places)), 1)
    for _ in range(passes):
        faces = np.repeat(values[mesh.triangles].mean(1), 3)
        values = (values + 3 * (np.bincount(corners, faces, len(places)) / uses)[places]) / 4
    return values


def _fans(normals, count):
    """Yields directions spread over each normal's hemisphere, denser where light counts for more."""
    index = np.arange(count) + 0.5
    radius, angle = np.sqrt(index / count), index * GOLDEN_ANGLE
    fan = stack(radius * np.cos(angle), radius * np.sin(angle), np.sqrt(1 - radius**2))
    across = perpendicular(normals)
    return (fan @ basis for basis in np.stack([across, np.cross(normals, across), normals], 1))
