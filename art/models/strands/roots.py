"""Where on the lifted style a strand may be rooted, and what it must hang clear of from there."""
from dataclasses import dataclass

import numpy as np

from kit import figure
from kit.vectors import UP, direction
from models.hair import scalp

LIFTED_HAIR = 0.014  # metres above the head: the top of the lifted style's locks


@dataclass(frozen=True)
class Zone:
    name: str
    elevations: tuple  # degrees from the cranium's centre, lowest and highest
    turns: tuple  # degrees from straight behind, to either side
    layer: float  # metres that it keeps from the figure, so that higher rows lie over lower ones
    lowest: float  # metres below the head's centre that no tip passes

    def roots(self):
        """(position, axes) of roots all over the zone. The axes are rows: across, up, into the head."""
        for elevation in np.linspace(*self.elevations, 4):
            for turn in np.linspace(*self.turns, 5):
                yield root_at(180 + turn, elevation)


ZONES = (
    Zone("Middle", (-15, 10), (0, 55), layer=0.011, lowest=0.47),
    Zone("Low", (-38, -15), (0, 45), layer=0.005, lowest=0.47),
    Zone("High", (10, 32), (0, 55), layer=0.017, lowest=0.47),
    Zone("Side", (-12, 22), (45, 85), layer=0.008, lowest=0.235),
)


def root_at(yaw, elevation):
    inwards = -direction(yaw)
    position = scalp.above(direction(yaw, elevation), LIFTED_HAIR, figure.head)
    return position, np.array([np.cross(UP, inwards), UP, inwards])


def obstacles(points):
    """The figure, with the lifted style on its cranium."""
    return np.minimum(figure.figure(points), figure.cranium(points) - LIFTED_HAIR)
