"""The poses, arm positions and expressions that clips are made of."""
import numpy as np

from kit import figure
from kit.transforms import rotation_matrix
from kit.vectors import vec
from models.customers import rig
from models.customers.motion.pose import Pose, arm

HANGING = arm((0.245, 0.852, 0.035), (0.6, -1, 0.15), (-1, -0.5, -0.45), elbow=(0.1, 0, -1), curl=0.22)
SWUNG_FORWARD = arm((0.255, 0.9, 0.155), (0.5, -0.7, 0.6), (-1, -0.5, -0.1), elbow=(0.2, -0.2, -1), curl=0.3)
SWUNG_BACK = arm((0.262, 0.867, -0.1), (0.6, -1, -0.25), (-1, -0.5, -0.4), elbow=(0.1, 0.2, -1), curl=0.2)
FLARED = arm((0.35, 0.9, 0.03), (1, -0.35, 0.1), (-0.3, -1, -0.1), elbow=(0, -0.3, -1), curl=0.1)
ON_LAP = arm((0.1, 0.984, 0.165), (-0.42, -0.25, 1), (-0.1, -1, -0.2), elbow=(0.62, -0.3, -1), curl=0.14, thumb=0.1)
ON_HIP = arm((0.16, 0.995, -0.01), (-0.35, -0.55, 0.8), (-1, -0.4, -0.3), elbow=(1, 0, -0.35), curl=0.3, thumb=0.4)
OVER_ARMREST = arm((0.3, 1.02, 0.14), (0.3, -0.1, 1), (-0.2, -1, 0), elbow=(0.6, -0.2, -1), curl=0.15)
CLASPED = arm((0.032, 1.09, 0.255), (-0.13, 1, 0.7), (-1, -0.1, 0), elbow=(1, -0.8, 0), curl=0.04, thumb=0.2)
UNCLASPED = arm((0.115, 1.09, 0.265), (0.25, 1, 0.7), (-1, 0.1, 0.1), elbow=(1, -0.8, 0), curl=0.02, thumb=0)
FISTS = arm((0.21, 1.15, 0.225), (0, 1, 0.4), (-1, 0, 0.2), elbow=(0.5, -1, 0), curl=1, thumb=0.9)
CHEERING = arm((0.34, 1.33, 0.21), (0.4, 1, 0.1), (-0.3, 0, 1), elbow=(0.8, -1, -0.1), curl=0, thumb=0)
STARTLED = arm((0.27, 1.19, 0.2), (0.45, 1, 0.15), (-0.3, 0, 1), elbow=(0.3, -1, -0.1), curl=0.15, thumb=0)
WAVE_IN = arm((0.335, 1.3, 0.16), (-0.15, 1, 0.1), (-0.1, 0, 1), elbow=(0.6, -1, -0.1), curl=0.04, thumb=0)
WAVE_OUT = arm((0.41, 1.27, 0.15), (0.85, 1, 0.1), (0, 0, 1), elbow=(0.3, -1, -0.1), curl=0, thumb=0)
SHOWING = arm((0.34, 1.15, 0.22), (0.08, 1, 0), (0, 0, 1), elbow=(0.3, -1, -0.2), curl=0, thumb=0.95)

LAUGHING = dict(lids=(1, 1, 0), brows=(0.7, 0, 0), mouth=(0, 1, 0))
BEAMING = dict(lids=(0, 0.4, 0), brows=(0.6, 0, 0), mouth=(0, 0.55, 0))
CONTENT = dict(lids=(1, 1, 0), brows=(0.4, 0.2, 0), mouth=(0, -0.4, 0))
AMAZED = dict(lids=(0, 0, 1), brows=(1, 0, 0), mouth=(0.3, 0.8, 0.5))
SHOCKED = dict(lids=(0, 0, 1), brows=(0.8, 0.8, 0), mouth=(0.85, 0.7, 0.8))
GLUM = dict(lids=(0.12, 0.15, 0), brows=(0, 1, 0), mouth=(1, -0.4, 0.35))
WINCING = dict(lids=(1, 0.75, 0), brows=(-0.5, 1, 0), mouth=(1, 0.15, 0))
POUTING = dict(lids=(0.15, 0.3, 0), brows=(0, 0, 0.8), mouth=(1, -0.4, 0.6))

_HEEL, _BALL = vec(0, 0, -0.035), vec(0, 0, 0.135)


def foot(x, z, pitch=0, yaw=0, lift=0):
    """A foot at (x, z) on the floor, rolled onto its ball by a positive pitch or onto its heel by a negative one."""
    pivot = _BALL if pitch > 0 else _HEEL
    ankle = rotation_matrix((0, yaw, 0)) @ (pivot + rotation_matrix((pitch, 0, 0)) @ (rig.ANKLE * (0, 1, 0) - pivot))
    return np.r_[ankle + (x, lift, z), pitch, yaw]


STANDING = Pose(HANGING, HANGING, foot(0.06, 0, yaw=7), foot(-0.06, 0, yaw=-7), hips=rig.HIPS - (0, 0.001, 0))
SEATED = Pose(
    ON_LAP,
    ON_LAP,
    right_foot=(0.046, 0.155, 0.39, 22, -9),
    left_foot=(-0.046, 0.155, 0.39, 22, 9),
    hips=rig.HIPS + figure.SEATED_HEAD - figure.STANDING_HEAD,
    seated=1,
)


def leaning(pose, side):
    """Standing with her weight on the right leg (1) or the left (-1), and the other heel raised."""
    free_foot = {"left_foot" if side > 0 else "right_foot": foot(-0.06 * side, 0, 15, -7 * side)}
    return pose.but(**free_foot).shifted(
        hips=(0.03 * side, -0.006, 0),
        pelvis=(0, 5 * side, 5 * side),
        spine=(0, -2.5 * side, -3.5 * side),
        chest=(0, -2.5 * side, -3 * side),
        head=(0, 0, 4 * side),
    )
