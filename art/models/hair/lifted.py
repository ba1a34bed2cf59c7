"""The hair swept up into a bun, which leaves the back of the head free to work on."""
import numpy as np

from kit import curves, figure
from kit.transforms import from_to
from kit.vectors import UP, direction, lerp, normalized, stack
from models.hair import lock, scalp
from models.hair.sheet import Sheet

BUN_AXIS = direction(180, 66)
BUN_BASE = scalp.above(BUN_AXIS, 0.004)
BUN_ROTATION = from_to(UP, BUN_AXIS)
BUN_PROFILE = [(0.034, 0), (0.07, 0.024), (0.08, 0.06), (0.058, 0.1), (0.022, 0.112), (0.003, 0.098)]  # (radius, y)


def sheet():
    """From the hairline to the bun. It stays lower than any hanging style, which hides it until that is wiped away."""
    directions = scalp.combed(scalp.hairline(137), normalized(BUN_AXIS), 48)[:, :-3]
    along = np.linspace(0, 1, directions.shape[1])
    lifts = lerp(-0.002, 0.008, 1 - np.exp(-along * 18)) + 0.004 * np.sin(along * np.pi)
    return Sheet.through(scalp.above(directions, lifts, figure.head), inside=scalp.CENTRE)


def swept_locks():
    return _locks(sheet(), count=34, plumpness=0.48)


def bun_locks():
    """In the bun's own space, standing on the origin: locks that twist up the outside and into the middle."""
    radii, heights = curves.spline(BUN_PROFILE, 40).T
    turns = np.linspace(0, 1, 73)[:, None] + np.linspace(0, 0.36, len(radii))
    points = direction(turns * 360) * radii[:, None] + stack(0, heights, 0)
    return _locks(Sheet.through(points, inside=UP * 0.055), count=11, plumpness=0.7)


def _locks(surface, count, plumpness):
    random = np.random.default_rng(count)
    borders = surface.borders(count, random)
    strips = (
        surface.strip(start, end, plumpness * random.uniform(0.85, 1.15), overlap=1.27, column=index * 2)
        for index, (start, end) in enumerate(zip(borders, borders[1:]))
    )
    return [strip.but(section=lock.OPEN).simplified(0.032) for strip in strips]
