"""Where hair grows. Places on the head are directions from the centre of the cranium."""
import numpy as np

from kit import curves, figure, sdf, shapes
from kit.vectors import UP, direction, lerp, normalized, stack, vec
from models.hair.lock import COLUMN_WIDTH, hair_mesh

CENTRE = vec(0, 0.15, -0.05) * figure.HEAD_UNIT
# (yaw, elevation) on the +x side: forehead, temple, over the ear, nape.
HAIRLINE = np.array([(0, 39), (24, 38), (47, 30), (62, 11), (73, -10), (97, -17), (113, -36), (140, -52), (180, -57)])


def above(directions, lift=0, surface=figure.cranium):
    """The points `lift` metres above the scalp."""
    directions = normalized(directions)
    return sdf.cast(surface, CENTRE, directions, 0.3) + directions * np.asarray(lift)[..., None]


def hairline(count):
    """Evenly spaced directions once round the head, from the forehead by way of +x back to the forehead."""
    half = direction(*HAIRLINE.T)
    loop = np.vstack([half, half[-2::-1] * (-1, 1, 1)])
    return normalized(curves.resample(curves.spline(loop, 200), count))


def combed(starts, ends, count):
    """(guide, step, 3): the shortest ways over the head, in even steps."""
    chords = lerp(np.asarray(starts)[..., None, :], np.asarray(ends)[..., None, :], np.linspace(0, 1, 60)[:, None])
    return np.array([curves.resample(arc, count) for arc in normalized(chords)])


def cap(lift):
    """A skin of hair under the locks. It is all root, so no wipe ever bares the scalp."""
    columns, rows = 61, 11
    directions = combed(normalized(lerp(hairline(columns), UP, 0.04)), UP, rows)
    lifts = np.r_[0.0003, np.full(rows - 1, lift)]
    surface = shapes.grid(above(directions, lifts, figure.head))
    around = np.linspace(0, 1, columns)[:, None] + np.zeros(rows)
    across = np.abs(np.arange(columns) % 4 - 2)[:, None] / 2 + np.zeros(rows)
    tangents = -np.gradient(directions, axis=1)
    return hair_mesh(surface.flipped(), tangents, uv0=stack(across * COLUMN_WIDTH, 1), around=around)
