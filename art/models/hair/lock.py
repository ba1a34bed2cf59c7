"""A lock of hair: a curve with a lens-shaped section, and the mesh that the hair shader expects of it."""
from dataclasses import dataclass, replace

import numpy as np

from kit import curves, shapes
from kit.vectors import dot, length, lerp, normalized, smoothstep, stack

MATERIAL = "hair/plum_rose"
# A lock takes one column of the streak picture, as a ribbon made at run time does.
COLUMN_WIDTH = 0.2
COLUMNS = 5

# Sections as (across, up, place in the column). Only a lock that hangs free needs an underside.
_FLANK = np.array([(0, -0.8, 0), (0.97, -0.25, 0.05), (0.8, 0.48, 0.14), (0.3, 0.97, 0.36)])
CLOSED = np.vstack([_FLANK, _FLANK[::-1] * (-1, 1, -1) + (0, 0, 1)])
OPEN = CLOSED[1:-1]
THIN = np.array([(1, -0.3, 0), (0, 1, 0.5), (-1, -0.3, 1), (1, -0.3, 0)])


@dataclass(frozen=True, eq=False)
class Lock:
    path: np.ndarray  # (n, 3), from root to tip
    side: np.ndarray  # (n, 3), from the path to one edge
    rise: np.ndarray  # (n, 3), from the path to the outer face
    section: np.ndarray
    column: int = 0
    light: float = 1  # the most that reaches it near the head, whatever the baked occlusion says

    def but(self, **fields):
        return replace(self, **fields)

    def resampled(self, fractions):
        """With its points at these fractions of its length."""
        distances = curves.arc_lengths(self.path)

        def pick(values):
            return stack(*(np.interp(fractions * distances[-1], distances, column) for column in values.T))

        return self.but(path=pick(self.path), side=pick(self.side), rise=pick(self.rise))

    def simplified(self, step):
        """With points about `step` metres apart where it runs straight, and closer where it bends or tapers."""
        distances = curves.arc_lengths(self.path)
        turns = length(np.diff(curves.tangents(self.path), axis=0))
        swelling = np.abs(np.diff(length(self.side))) / length(self.side).max()
        effort = np.append(0, np.cumsum(np.diff(distances) / step + 2.6 * turns + 1.5 * swelling))
        wanted = np.linspace(0, effort[-1], int(effort[-1]) + 2)
        return self.resampled(np.interp(wanted, effort, distances) / distances[-1])

    def mesh(self):
        along = curves.tangents(self.path)
        side = self.side * np.sign(np.sum(dot(np.cross(along, self.side), self.rise)))
        across, up = self.section.T[:2, None, :, None]
        points = self.path[:, None] + side[:, None] * across + self.rise[:, None] * up
        surface = shapes.grid(points).flipped()

        distances = curves.arc_lengths(self.path)
        u = (self.column + self.section[:, 2]) * COLUMN_WIDTH
        uv0 = stack(u[None], 1 - distances[:, None] / distances[-1])
        tangents = np.broadcast_to(along[:, None], points.shape)
        light = lerp(self.light, 1, smoothstep(0.2, 0, uv0[..., 1]) * 0.6)
        return hair_mesh(surface, tangents, uv0, self.around()).but(occlusion=light)

    def around(self):
        """Where it lies, in turns from the face by way of +x. The parting is the seam."""
        x, _, z = curves.sample(self.path, 0.5)
        return np.arctan2(x, z) / (2 * np.pi) % 1


def hair_mesh(surface, tangents, uv0, around):
    """uv1 is (around, 1): its height is filled in once the whole style is known."""
    return surface.but(tangents=normalized(tangents), uv0=uv0, uv1=stack(around, 1), material=MATERIAL)


def taper(path, tip_length):
    """The share of its full girth that a lock has at each point."""
    from_root = curves.arc_lengths(path)
    into_tip = np.clip(1 - (from_root[-1] - from_root) / tip_length, 0, 1)
    return np.maximum(1 - into_tip**2.4, 0.02)
