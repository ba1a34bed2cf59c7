"""The styles of bangs, for each parting. Places on the head are (yaw, elevation) in degrees; +yaw is her right."""
from dataclasses import dataclass

import numpy as np

from kit.vectors import lerp


@dataclass(frozen=True)
class Parting:
    name: str
    yaw: float  # where it meets the forehead
    root: tuple  # the place that the bangs grow from
    volume: float  # metres from the scalp to the top of the hair that they lie on
    shown_on: str  # the final hair style of the pictures


@dataclass(frozen=True)
class Lock:
    way: tuple  # places from the root to the tip, at its full length
    width: float  # metres
    layer: float = 0  # metres that it lies above its neighbours


@dataclass(frozen=True)
class Style:
    parting: Parting
    name: str
    groups: tuple  # of locks that are pulled together; the roller runs along the first of each
    tips: str  # the template of its tubes
    cost: int = 0

    @property
    def id(self):
        return f"Bangs_{self.parting.name}_{self.name}"

    @property
    def stem(self):
        return f"{self.parting.name}_{self.name}".lower()


MIDDLE = Parting("Middle", 0, (0, 72), 0.026, "Oregano_Long")
SIDE = Parting("Side", 21, (44, 66), 0.028, "Rose_Side_Waves")
SLICK = Parting("Slick", 0, (0, 62), 0.022, "Sage_Slick")


def _fanned(parting, count, first, last, width, lead):
    """`count` locks between two ways, which lack their roots. The roller takes the lock at index `lead`."""
    locks = []
    for index, share in enumerate(np.linspace(0, 1, count)):
        way = lerp(np.array(first, float), np.array(last, float), share)
        root = (parting.root[0] + 0.35 * (way[0, 0] - parting.yaw), parting.root[1])
        locks.append(Lock((root, *map(tuple, way)), width, layer=0.003 * (index % 2)))
    return tuple([locks.pop(lead)] + locks)


def _sides(parting, ways):
    """The same ways to her right and to her left of the parting."""
    return [[[(parting.yaw * (0.8 - 0.3 * step) + side * yaw, elevation) for step, (yaw, elevation) in enumerate(way)]
             for way in ways] for side in (1, -1)]


def blunt(parting, cost):
    """A full fringe, cut straight across."""
    near = 0.45 * parting.yaw
    ways = [(near - 42, 48), (-50, 28), (-52, 5)], [(near + 42, 48), (50, 28), (52, 5)]
    return Style(parting, "Blunt", (_fanned(parting, 11, *ways, 0.043, lead=5),), "blunt", cost)


def wispy(parting, cost):
    """A few fine locks that the forehead shows through."""
    near = 0.6 * parting.yaw
    ways = [(near - 24, 48), (0.3 * near - 38, 26), (-41, 1)], [(near + 24, 48), (0.3 * near + 38, 26), (41, 1)]
    return Style(parting, "Wispy", (_fanned(parting, 7, *ways, 0.029, lead=3),), "pointed", cost)


def swept(parting, cost):
    """Across the forehead, to her left temple."""
    near = 0.5 * parting.yaw
    ways = [(near + 26, 49), (22, 28), (-6, 9)], [(near - 34, 50), (-51, 22), (-63, -18)]
    return Style(parting, "Swept", (_fanned(parting, 7, *ways, 0.05, lead=3),), "pointed", cost)


def curtain(parting, cost):
    """Open in the middle, and flicked out to both temples."""
    ways = [(5, 48), (12, 26), (36, 6)], [(36, 48), (50, 19), (65, -20)]
    groups = tuple(_fanned(parting, 4, *side, 0.044, lead=1) for side in _sides(parting, ways))
    return Style(parting, "Curtain", groups, "pointed", cost)


def tendrils(parting, cost):
    """Two long locks on either side of the face."""
    ways = [(9, 45), (37, 17), (49, -16), (50, -48)], [(24, 46), (49, 16), (60, -10), (66, -34)]
    groups = tuple(_fanned(parting, 2, *side, 0.034, lead=0) for side in _sides(parting, ways))
    return Style(parting, "Tendrils", groups, "pointed", cost)


# In the order of `EPartition`.
STYLES = {
    MIDDLE: (blunt(MIDDLE, 0), curtain(MIDDLE, 0), wispy(MIDDLE, 100), swept(MIDDLE, 250)),
    SIDE: (swept(SIDE, 0), blunt(SIDE, 0), curtain(SIDE, 150), wispy(SIDE, 300)),
    SLICK: (tendrils(SLICK, 0), wispy(SLICK, 0), blunt(SLICK, 200), swept(SLICK, 350)),
}
