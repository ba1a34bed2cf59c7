"""The ways that the extension tool takes across the back of the head. They are cut from the lifted style's own sheet.

All is in head space. A route runs from her left to her right, which keeps the head on the tool's left.
"""
from dataclasses import dataclass
from typing import Callable

import numpy as np

from kit import curves
from kit.vectors import UP, length, normalized
from models.hair import lifted, scalp

GUIDES = 121


@dataclass(frozen=True)
class Route:
    id: str
    elevation: Callable  # degrees from the cranium's centre, of a place from -1 to 1 along the way
    spread: float  # the share of the sheet's guides that it crosses on either side of the nape
    points: int
    seconds: float  # of holding, from end to end
    camera: str  # a camera preset

    @property
    def name(self):
        return self.id.lower()

    def curve(self):
        """(points, normals) on the sheet, evenly spaced."""
        sheet = lifted.sheet()
        crossings = [_crossing(sheet, 0.5 - t * self.spread, self.elevation(t)) for t in np.linspace(-1, 1, GUIDES)]
        points, normals = np.swapaxes(crossings, 0, 1)
        distances = curves.arc_lengths(points)
        even = np.linspace(0, distances[-1], GUIDES)
        points, normals = (_interpolated(even, distances, values) for values in (points, normals))
        return curves.relax(points, 4), normalized(normals)


ROUTES = (
    Route("Smile", lambda t: -17 + 24 * t * t, spread=0.2, points=13, seconds=5, camera="Back"),
    Route("Arch", lambda t: 21 - 27 * t * t, spread=0.205, points=14, seconds=5.5, camera="BackTop"),
    Route("Wave", lambda t: 2 + 10 * np.sin(t * 1.25 * np.pi), spread=0.205, points=15, seconds=6, camera="Back"),
)


def angles(points):
    """(turn, elevation) in degrees. The turn counts from straight behind, and is positive on her left."""
    x, y, z = np.moveaxis(points - scalp.CENTRE, -1, 0)
    return np.degrees(np.arctan2(-x, -z)), np.degrees(np.arctan2(y, np.hypot(x, z)))


def level_inwards(points):
    """Towards the head, level and square to the curve: the way in which a tool on it casts."""
    inwards = np.cross(curves.tangents(points), UP)
    return inwards / length(inwards)[:, None]


def _interpolated(wanted, known, values):
    return np.stack([np.interp(wanted, known, column) for column in values.T], -1)


def _crossing(sheet, across, elevation):
    points, normals = sheet.curve(across)
    elevations = angles(points)[1]
    return _interpolated(elevation, elevations, points), _interpolated(elevation, elevations, normals)
