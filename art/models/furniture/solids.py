"""Readies furniture for the game: drops what is never seen and bakes occlusion into the rest."""
import itertools

import numpy as np

from kit.mesh import coincident, merge_by_material
from kit.vectors import dot, length, normalized

# Where a triangle is sampled, as weights of its corners.
_SAMPLES = np.array([(4, 1, 1), (1, 4, 1), (1, 1, 4)]) / 6
_LIFT = 0.0015


def facing(mesh, box_min, box_max):
    """Without the triangles that turn their backs on the whole box."""
    a, b, c = mesh.positions[mesh.triangles].transpose(1, 0, 2)
    corners = np.array(list(itertools.product(*zip(box_min, box_max))))
    return mesh.keeping((dot(np.cross(b - a, c - a), corners[:, None] - a) > 0).any(0))


def bake(meshes, occluders, max_area, reach):
    """One mesh for each material. Faces larger than `max_area` (square metres) are split, to give vertices to shade."""
    return [_shaded(_subdivided(mesh, max_area), occluders, reach) for mesh in merge_by_material(meshes)]


def _areas(mesh):
    a, b, c = mesh.positions[mesh.triangles].transpose(1, 0, 2)
    return length(np.cross(b - a, c - a)) / 2


def _subdivided(mesh, max_area):
    """Halves the longest edge of each large triangle, and the triangle across that edge too, so that none cracks."""
    doomed = np.empty((0, 3))
    while True:
        corners = mesh.positions[mesh.triangles]
        following = np.roll(corners, -1, 1)
        lengths, middles = length(following - corners), (following + corners) / 2
        large = _areas(mesh) > max_area
        doomed = np.vstack([doomed, middles[large, lengths[large].argmax(1)]])
        places = coincident(np.vstack([doomed, middles.reshape(-1, 3)]))
        to_halve = np.isin(places[len(doomed) :], places[: len(doomed)]).reshape(-1, 3) * lengths
        if not to_halve.any():
            return _welded(mesh)
        mesh = _halved(mesh, to_halve.any(1), to_halve.argmax(1))


def _halved(mesh, chosen, edges):
    """Splits the chosen triangles; edge n runs from corner n to the next."""
    a, b, c = np.take_along_axis(mesh.triangles, (edges[:, None] + np.arange(3)) % 3, 1)[chosen].T
    middle = len(mesh.positions) + np.arange(len(a))
    triangles = np.vstack([mesh.triangles[~chosen], np.c_[a, middle, c], np.c_[middle, b, c]])
    return mesh.remapped(lambda values: np.concatenate([values, (values[a] + values[b]) / 2]), triangles)


def _welded(mesh):
    keys = np.round(np.c_[mesh.positions * 1e5, mesh.normals * 50, mesh.colors * 255]).astype(int)
    _, kept, index = np.unique(keys, axis=0, return_index=True, return_inverse=True)
    return mesh.remapped(lambda values: values[kept], index.ravel()[mesh.triangles])


def _shaded(mesh, occluders, reach):
    """Samples inside the triangles, not at the vertices: a vertex that is sunk in another solid would bake black."""
    points = (_SAMPLES @ mesh.positions[mesh.triangles]).reshape(-1, 3)
    normals = normalized(_SAMPLES @ mesh.normals[mesh.triangles]).reshape(-1, 3)
    exposed = ~occluders.buried(points, normals, _LIFT)
    openness = np.zeros(len(points))
    openness[exposed] = occluders.openness(points[exposed], normals[exposed], reach, rays=24, lift=_LIFT)

    weights = exposed * np.repeat(np.sqrt(_areas(mesh)), 3)
    totals, sums = (np.bincount(mesh.triangles.ravel(), w, len(mesh.positions)) for w in (weights, weights * openness))
    occlusion = np.where(totals > 0, sums / np.maximum(totals, 1e-12), 0.35)

    corner_exposed = ~occluders.buried(mesh.positions, normalized(mesh.normals), _LIFT)
    is_seen = exposed.reshape(-1, 3).any(1) | corner_exposed[mesh.triangles].any(1)
    return mesh.but(occlusion=occlusion).keeping(is_seen)
