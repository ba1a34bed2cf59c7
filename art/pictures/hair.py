"""Locks and braids, drawn along splines."""
import numpy as np

from kit.curves import spline
from kit.svg import between, path, polygon, without
from pictures.style import bevelled

# Colours from root to tip, then the shade and the highlight.
ROSE = (("#a8246f", "#f2458c", "#ffa9b8"), "#7a1657", "#ffd0e2")
HONEY = (("#e8952a", "#ffc247", "#ffe79a"), "#b8621a", "#fff6cf")
VIOLET = (("#6a3bcf", "#9a68f2", "#dcb6ff"), "#46239a", "#ecdcff")
MINT = (("#169e9a", "#36d3bb", "#b2f7dc"), "#0e6f78", "#dcfff3")
CHESTNUT = (("#7a3526", "#b05a34", "#dd8f52"), "#4d1d1c", "#f7bd8c")
PLAIN = (("#e2e2e2", "#f6f6f6", "#ffffff"), "#8a8a8a", "#ffffff")

_SAMPLES = 64


class Lock:
    """A band along a Catmull-Rom spline through `points`, widest at the fraction `belly` and pointed at the tip."""

    def __init__(self, points, width, root=0.45, belly=0.45):
        self.centre = spline(points, _SAMPLES)
        tangent = np.gradient(self.centre, axis=0)
        normal = tangent[:, ::-1] * (1, -1) / np.linalg.norm(tangent, axis=1, keepdims=True)
        along = np.linspace(0, 1, _SAMPLES)
        swell = root + (1 - root) * np.sin(np.pi / 2 * along / belly)
        taper = 1 - (np.maximum(along - belly, 0) / (1 - belly)) ** 2.2
        self.side = normal * (width / 2 * np.where(along < belly, swell, taper))[:, None]
        self.width = width

    @property
    def outline(self):
        return polygon(np.vstack([self.centre + self.side, (self.centre - self.side)[::-1]]))

    def streak(self, across, start, end, thickness):
        """Path data of a sliver that follows the hair; `across` runs from -1 to 1, the rest are fractions."""
        span = slice(int(start * _SAMPLES), int(end * _SAMPLES))
        middle = self.centre[span] + self.side[span] * across
        half = self.side[span] * thickness * np.sin(np.linspace(0, np.pi, len(middle)))[:, None]
        return polygon(np.vstack([middle + half, (middle - half)[::-1]]))

    def gloss(self, colour, at=0.33):
        slivers = ((-0.5, -0.03, 0.09, 0.11), (-0.08, 0.0, 0.14, 0.17), (0.36, 0.03, 0.08, 0.1))
        return "".join(path(self.streak(across, at + shift - reach, at + shift + reach, thickness), colour,
                            opacity=0.85)
                       for across, shift, reach, thickness in slivers)

    def painted(self, dye, gloss_at=0.33):
        colours, shade, highlight = dye
        body = path(self.outline, between(self.centre[0], self.centre[-1], *colours))
        grooves = "".join(path(self.streak(across, start, end, 0.055), shade, opacity=0.3)
                          for across, start, end in ((-0.32, 0.3, 0.98), (0.2, 0.02, 0.7), (0.55, 0.4, 0.96)))
        return bevelled(body + grooves, shade, self.width * 0.1, 0.2) + self.gloss(highlight, gloss_at)


def wave(x, y, length, sway, drift=0):
    """Points of a lock that hangs from (x, y) in one S-shaped wave and ends `drift` to the side."""
    return [(x + drift * t + sway * min(1, 3 * t) * np.sin(t * 7.2 - 0.6), y + length * t)
            for t in np.linspace(0, 1, 12)]


def braid(crossings, width, dyes):
    """A plait hanging from the origin. Its strands take the dyes in turn."""
    locks, y = [], 0
    for index in range(crossings):
        size = width * (1 - 0.035 * index)
        points = (np.array([(0.27, -0.02), (0.29, 0.2), (0.13, 0.46), (-0.22, 0.68)])
                  * (size if index % 2 else -size, size))
        locks.append(Lock(points + (0, y), size * 0.42, root=0.05, belly=0.45))
        y += size * 0.26
    # A crossing comes out from under the last one of its own side, and ends under the next one of the other side.
    return "".join(without(lock.painted(dyes[index % len(dyes)], 0.45),
                           path(locks[index - 2].outline, "#000") if index >= 2 else "")
                   for index, lock in enumerate(locks))
