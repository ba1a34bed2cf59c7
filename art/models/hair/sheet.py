"""A sheet is the surface that hair lies on. Locks are strips of it side by side, so they cannot cross."""
from dataclasses import dataclass

import numpy as np

from kit import curves
from kit.vectors import dot, length, lerp, normalized, smoothstep
from models.hair import lock
from models.hair.lock import Lock


@dataclass(frozen=True, eq=False)
class Sheet:
    points: np.ndarray  # (guide, step, 3); each guide runs from a root to the hem
    normals: np.ndarray

    @staticmethod
    def through(points, inside):
        """The normals point away from `inside`."""
        normals = normalized(np.cross(np.gradient(points, axis=0), np.gradient(points, axis=1)))
        outwards = normalized(points - inside)
        normals = normals * np.sign(np.sum(dot(normals, outwards)))
        # Where the guides meet, as at the crown, their spacing gives no direction.
        trust = smoothstep(0.2, 0.7, dot(normals, outwards) + np.linspace(0, 3, points.shape[1]))[..., None]
        return Sheet(points, normalized(lerp(outwards, normals, trust)))

    @property
    def steps(self):
        return self.points.shape[1]

    def curve(self, across):
        """(points, normals) from root to hem. `across` runs from 0 to 1, and is one number or one a step."""
        place = np.clip(np.broadcast_to(across, self.steps), 0, 1) * (len(self.points) - 1)
        guide, step = np.minimum(place.astype(int), len(self.points) - 2), np.arange(self.steps)
        blend = (place - guide)[:, None]
        points, normals = (lerp(a[guide, step], a[guide + 1, step], blend) for a in (self.points, self.normals))
        return points, normalized(normals)

    def borders(self, count, random, unevenness=0.2):
        """(count + 1, step): lines that divide the sheet into strips which swell and thin along their way."""
        along = np.linspace(0, 2 * np.pi, self.steps)
        phases, rates = random.uniform(0, 2 * np.pi, (count + 1, 1)), random.uniform(0.8, 1.5, (count + 1, 1))
        shifts = unevenness * (random.uniform(-0.8, 0.8, (count + 1, 1)) + np.sin(along * rates + phases) * 0.7)
        shifts[[0, -1]] = 0
        return (np.arange(count + 1)[:, None] + shifts) / count

    def strip(self, start, end, plumpness, lift=0.0, overlap=1.16, section=lock.CLOSED, column=0):
        """A lock of full girth between two borders. `plumpness` is its rise over its half-width."""
        path, normals = self.curve((start + end) / 2)
        side = (self.curve(end)[0] - self.curve(start)[0]) / 2 * overlap
        # At the root it lies flat and follows the hairline. Further on it swells, square to its path.
        grown = smoothstep(0, 0.05, curves.arc_lengths(path))[:, None]
        along = curves.tangents(path)
        side = side - along * dot(side, along)[:, None] * grown
        rise = normals * plumpness * np.minimum(length(side), 0.028)[:, None] * lerp(0.2, 1, grown)
        return Lock(path + normals * np.reshape(lift, (-1, 1)), side, rise, section, column=column % lock.COLUMNS)


def trimmed(strip, by, tip_length):
    """`by` metres shorter, and drawn to a point."""
    kept = 1 - by / curves.arc_lengths(strip.path)[-1]
    short = strip.resampled(np.linspace(0, kept, len(strip.path)))
    girth = lock.taper(short.path, tip_length)[:, None]
    return short.but(side=short.side * girth, rise=short.rise * girth)
