"""The surfaces that pieces sit on, in head space."""
import numpy as np

from kit import figure, occlusion, sdf
from kit.mesh import placed
from kit.transforms import from_axes
from kit.vectors import UP, normalized
from models.hair import hanging, styles

REACH = 0.4
# Pieces rest on the ridges of the locks, so the hair's height is the greatest within this many radians.
SPREAD = 0.07
_LOCKS = [hanging.locks_of(style) for style in styles.FINAL]
_HAIRS = [occlusion.Occluders([lock.mesh() for lock in (*locks.back, *locks.front)]) for locks in _LOCKS]


def _hair_radius(outwards):
    """The final styles differ by a few millimetres on top; this is their middle."""
    nearby = normalized(outwards + SPREAD * np.vstack([np.eye(3), -np.eye(3), np.zeros(3)]))
    heights = [max(REACH - hair.distances(ray * REACH, [-ray], REACH)[0] for ray in nearby) for hair in _HAIRS]
    return np.median(heights)


def on_hair(directions):
    """The points of the hair's surface in these directions from the head's centre."""
    directions = normalized(np.atleast_2d(directions))
    return directions * np.array([_hair_radius(outwards) for outwards in directions])[:, None]


def on_face(x, y):
    """The point of the face straight in front of (x, y), and the normal there."""
    point = sdf.cast(figure.head, np.array([(x, y, 0.0)]), np.array([(0, 0, 1.0)]), 0.3)
    return point[0], sdf.normals(figure.head, point)[0]


def set_at(motif, point, facing, roll=0, up=UP):
    """The motif with its +z along `facing`, as upright as it can be, and then rolled."""
    forward = normalized(np.asarray(facing, float))
    right = normalized(np.cross(up, forward))
    return placed(placed(motif, rotation=(0, 0, roll)), point, from_axes(right, np.cross(forward, right), forward))
