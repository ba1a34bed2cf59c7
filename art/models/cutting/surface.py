"""The surface that the scissors move over: level rows round the hair, a little way off it."""
from functools import lru_cache

import numpy as np

from kit import curves
from kit.vectors import UP, length, lerp, normalized
from models.hair import drape, partings

# From the sheet that the locks lie on. The blades reach 0.05, and the plumpest lock rises 0.028.
STAND_OFF = 0.03
# The rows run on past the hair, so that the scissors cut nothing before they are moved.
RUN_UP = 0.045
ROWS, ROW_POINTS = 5, 81


@lru_cache
def _guides(cut):
    """(guide, step, 3): how the hair hangs, from her left to her right."""
    style = cut.overgrown
    sheets = [drape.back_sheet(style).points[::-1]]
    if cut.all_round:
        left, right = (drape.front_sheet(style, side).points[:-3] for side in (-1, 1))
        sheets = [left, *sheets, right[::-1]]
    return np.concatenate(sheets)[:, partings.STEPS:]


def _outwards(row):
    return normalized(np.cross(UP, curves.tangents(row)))


@lru_cache
def hair_at(cut, height):
    """Where a level plane meets the hair."""
    row = np.array([[np.interp(-height, -guide[:, 1], axis) for axis in guide.T] for guide in _guides(cut)])
    row[:, 1] = height
    return curves.relax(curves.resample(row, ROW_POINTS), 12)


def _row(cut, height):
    hair = hair_at(cut, height)
    row, along = hair + _outwards(hair) * STAND_OFF, curves.tangents(hair)
    return curves.resample(np.vstack([row[0] - along[0] * RUN_UP, row, row[-1] + along[-1] * RUN_UP]), ROW_POINTS)


@lru_cache
def rows(cut):
    """(row, point, 3), from the lowest."""
    return np.array([_row(cut, height) for height in np.linspace(*cut.band, ROWS)])


def row_length(cut):
    return curves.arc_lengths(rows(cut)[ROWS // 2])[-1]


def run_up_share(cut):
    return RUN_UP / row_length(cut)


@lru_cache
def line(cut):
    """The line to cut along, from the first lock to the last."""
    across = np.linspace(-1, 1, ROW_POINTS)
    along = lerp(run_up_share(cut), 1 - run_up_share(cut), (across + 1) / 2)
    columns = np.stack([curves.sample(row, along) for row in rows(cut)], 1)
    heights = cut.line(across)
    return np.array([[np.interp(y, column[:, 1], axis) for axis in column.T] for y, column in zip(heights, columns)])


def above_line(cut, points):
    """How far each point is above the cut, at the place of the line that faces it."""
    cut_line = line(cut)
    facing = cut_line - _outwards(cut_line * (1, 0, 1)) * STAND_OFF
    gaps = length((points[:, None] - facing) * (1, 0, 1))
    weights = np.exp(-((gaps - gaps.min(1, keepdims=True)) / 0.003))
    return points[:, 1] - weights @ cut_line[:, 1] / weights.sum(1)
