"""A pose as an animator thinks of it, and how poses are blended into motion."""
from dataclasses import dataclass, fields, replace

import numpy as np

from kit.transforms import rotation_matrix
from kit.vectors import normalized
from models.customers import rig
from models.customers.motion import limbs

# Seconds by which a part trails the keys, so that the body does not move all of a piece.
_TRAIL = {"chest": 0.03, "head": 0.07, "right_arm": 0.03, "left_arm": 0.06}


@dataclass(frozen=True)
class Pose:
    """Turns are (pitch, yaw, roll) in degrees: pitch bows, yaw turns to her right, roll leans to her left."""

    right_arm: tuple  # made by arm()
    left_arm: tuple
    right_foot: tuple  # (x, y, z of the ankle from the root, pitch, yaw)
    left_foot: tuple
    hips: tuple  # metres from the root
    pelvis: tuple = (0, 0, 0)
    spine: tuple = (0, 0, 0)
    chest: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)  # against the chest; long hair is rigid, so no more than about 6 degrees
    shrug: float = 0  # degrees
    seated: float = 0  # 0 to 1
    phone: float = 0  # 0 is carried, 1 shown
    gaze: tuple = (0, 0, 0)  # (to her left, up, unused), -1 to 1
    lids: tuple = (0, 0, 0)  # (shut, smiling, wide), 0 to 1
    brows: tuple = (0, 0, 0)  # (raised, worried, cross), 0 to 1
    mouth: tuple = (0, 0, 0)  # (sad 0 to 1, open -0.4 to 1, pursed 0 to 1)

    def but(self, arms=None, **changes):
        both = {} if arms is None else {"right_arm": arms, "left_arm": arms}
        return replace(self, **{**both, **changes})

    def shifted(self, **offsets):
        return replace(self, **{name: np.add(getattr(self, name), offset) for name, offset in offsets.items()})


def arm(wrist, fingers, palm, elbow=(0.6, -0.5, -0.6), curl=0.2, thumb=0.2):
    """The angles of a right arm that puts its wrist there while she stands upright; a left arm mirrors them.

    `fingers`, `palm` and `elbow` are the directions in which those point. Blending angles moves a hand in arcs.
    """
    joint = limbs.middle_joint(rig.SHOULDER, wrist, rig.UPPER_ARM, rig.FOREARM, elbow)
    upper, lower = normalized(joint - rig.SHOULDER), normalized(np.subtract(wrist, joint))
    upper_frame = limbs.hanging_frame(upper, lower)
    flex = np.degrees(np.arccos(upper @ lower))
    hand_frame = limbs.hanging_frame(fingers, np.cross(palm, fingers))
    wrist_turn = (upper_frame @ rotation_matrix((-flex, 0, 0))).T @ hand_frame
    return np.r_[limbs.rotation_vector(upper_frame), flex, limbs.euler_angles(wrist_turn), curl, thumb]


def keyed(*keys):
    """A function from time to pose that eases through (time, pose) keys without overshooting them."""
    times = np.array([time for time, _ in keys], float)
    tables = {f.name: np.array([getattr(pose, f.name) for _, pose in keys], float) for f in fields(Pose)}

    def pose_at(time):
        trailing = np.clip(min(time - times[0], times[-1] - time) / 0.25, 0, 1)
        own_time = {name: time - _TRAIL.get(name, 0) * trailing for name in tables}
        return Pose(**{name: _eased(times, table, own_time[name]) for name, table in tables.items()})

    return pose_at


def _eased(times, values, time):
    span = int(np.clip(np.searchsorted(times, time, "right") - 1, 0, len(times) - 2))
    duration = times[span + 1] - times[span]
    t = np.clip((time - times[span]) / duration, 0, 1)
    leaving, arriving = (_slope(times, values, key) * duration for key in (span, span + 1))
    change = values[span + 1] - values[span]
    return values[span] + change * t * t * (3 - 2 * t) + t * (1 - t) * (leaving * (1 - t) - arriving * t)


def _slope(times, values, key):
    if key in (0, len(times) - 1):
        return 0
    before, after = ((values[i + 1] - values[i]) / (times[i + 1] - times[i]) for i in (key - 1, key))
    return np.where(before * after > 0, 2 * before * after / np.where(before * after > 0, before + after, 1), 0)
