"""The pair of hands that ties the hair up and lets it down, and their clips.

The origin lies on the upright axis of the head, which the hands face from behind. At the top of their way it is
0.06 m above the head's centre.
"""
from dataclasses import dataclass, replace

import numpy as np

from kit import curves
from kit.gltf import Channel, Clip, Node
from kit.transforms import axis_angle
from kit.vectors import FORWARD, vec
from models.hair import glove

SIDES = {"Left": vec(-1, 1, 1), "Right": vec(1, 1, 1)}
KEYS_PER_SECOND = 20
# Larger than life, as a toy's hands are, so that they read beside the big head.
SIZE = 1.2


@dataclass(frozen=True)
class Pose:
    """Of the right hand; the left one mirrors it."""

    wrist: tuple
    turn: tuple  # pitch, yaw, roll
    grip: float  # degrees that each joint of a finger bends
    size: float = 1

    def numbers(self):
        return (*self.wrist, *self.turn, self.grip, self.size)


CUPPED = Pose((0.115, -0.06, -0.29), (14, -24, -4), 14)
STROKING = Pose((0.108, -0.052, -0.288), (17, -22, 2), 22)
AWAY = Pose((0.24, -0.11, -0.34), (-5, -40, -35), -6, size=0)
AT_BUN = Pose((0.135, 0.1, -0.23), (44, -33, -8), 20)
WOUND = Pose((0.18, 0.14, -0.15), (36, -62, -8), 30)
SPREAD = Pose((0.2, 0.15, -0.2), (10, -35, -26), -8, size=1.06)
GONE = Pose((0.27, 0.2, -0.24), (0, -30, -45), -8, size=0)

# name: (seconds, poses passed at even times)
MOVES = {
    "Hidden": (0.1, [AWAY, AWAY]),
    "Show": (0.45, [AWAY, Pose((0.15, -0.07, -0.31), (6, -28, -16), 0, size=1.05), CUPPED]),
    "Hold": (0.8, [CUPPED, STROKING, CUPPED]),
    "Hide": (0.4, [CUPPED, Pose((0.16, -0.06, -0.32), (2, -30, -22), -6, size=1.03), AWAY]),
    "Tie": (0.95, [CUPPED, AT_BUN, WOUND, AT_BUN, SPREAD, GONE]),
    "Untie": (0.5, [replace(SPREAD, size=0), AT_BUN, Pose((0.13, 0.02, -0.28), (28, -28, -8), 28), CUPPED]),
}


def nodes():
    def hand(side, mirror):
        skin = Node(f"{side}Glove", glove.mesh(side).scaled(mirror))
        return Node(side, children=[glove.skeleton(side, mirror), skin])

    return Node("Hands", children=[hand(side, mirror) for side, mirror in SIDES.items()])


def clips():
    return [_clip(name, seconds, poses) for name, (seconds, poses) in MOVES.items()]


def _clip(name, seconds, poses):
    times = np.linspace(0, seconds, round(seconds * KEYS_PER_SECOND) + 1)
    keys = curves.spline([pose.numbers() for pose in poses], len(times))
    return Clip(name, [channel for side in SIDES for channel in _channels(side, times, keys)])


def _channels(side, times, keys):
    mirror = SIDES[side]
    wrists, turns, grips, sizes = keys[:, :3], keys[:, 3:6], keys[:, 6], keys[:, 7:]
    yield Channel(f"{side}Wrist", "translation", times, wrists * mirror)
    yield Channel(f"{side}Wrist", "rotation", times, turns * (1, mirror[0], mirror[0]))
    # Never quite zero, which would leave the joints' matrices without an inverse.
    yield Channel(f"{side}Wrist", "scale", times, np.maximum(sizes * SIZE, 1e-4) * np.ones(3))
    for finger, share in zip(glove.FINGERS, (0.6, 0.75, 1, 1.1, 0.5)):
        hinge = np.cross(finger.pointing * mirror, FORWARD)
        bends = [axis_angle(hinge, grip * share) for grip in grips]
        for joint in (side + finger.name, f"{side}{finger.name}Tip"):
            yield Channel(joint, "rotation", times, bends)
