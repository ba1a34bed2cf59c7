"""How hair lies on the head: the ways from its roots to the level of the temples, where it starts to fall."""
from dataclasses import dataclass

import numpy as np

from kit import curves
from kit.vectors import direction, normalized, smoothstep, stack
from models.hair import scalp

STEPS = 44


@dataclass(frozen=True)
class Parted:
    """Combed both ways from a line that runs from the forehead to the crown."""

    offset: float = 0  # of the line towards +x, as a share of the head's radius
    first_yaw: float = 61  # where the lock beside the face starts to fall
    split_yaw: float = 106  # front hair falls before this yaw, back hair behind it
    frames_face = True  # long front hair falls before the shoulders

    def directions(self, yaws):
        """(guide, step, 3) for the guides that fall at these yaws, from 0 to 360."""
        from_face, side = 180 - np.abs(180 - yaws), np.sign(180 - yaws)
        pitch = np.interp(from_face, (self.first_yaw, self.split_yaw, 140, 180), (39, 84, 112, 124))
        towards_side = self.offset * np.interp(pitch, (39, 124), (1, 0.3))
        roots = normalized(direction(0, pitch) + stack(towards_side, 0, 0))
        ways = scalp.combed(roots, direction(yaws), STEPS)

        # Beside the face the hair arches up out of the parting, or sweeps low over the brow on the fuller side.
        framing = smoothstep(self.split_yaw + 25, self.first_yaw, from_face)
        arch = 0.05 + 0.42 * np.minimum(side * self.offset, 0)
        bow = np.sin(np.linspace(0, np.pi, STEPS))[:, None] * stack(side * 0.5, 0.8, -0.6)[:, None]
        return normalized(ways + bow * (framing * arch)[:, None, None])


@dataclass(frozen=True)
class SlickedBack:
    """Combed from the hairline straight over the top and behind the ears."""

    first_yaw: float = 108
    split_yaw: float = 124
    frames_face = False

    def directions(self, yaws):
        share = (180 - yaws) / (180 - self.first_yaw)
        roots = curves.sample(scalp.hairline(200), np.abs(share) * 0.222)
        roots[:, 0] *= np.sign(share)
        ways = scalp.combed(roots, direction(yaws, -24 * share**4), STEPS)
        bow = np.sin(np.linspace(0, np.pi, STEPS))[:, None] * direction(180, 60)
        return normalized(ways + 0.07 * bow * share[:, None, None] ** 2)
