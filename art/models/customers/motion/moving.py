"""Walking, sitting down and getting up. The game moves the root; these keep her feet from sliding as it does."""
import numpy as np

from kit.vectors import lerp, smoothstep
from models.customers.motion import stances
from models.customers.motion.pose import keyed
from models.customers.motion.stances import SEATED, STANDING, foot

WALK_SPEED = 1.3  # metres a second
WALK_SECONDS = 0.8  # two steps
# She sits down from this far in front of the chair's origin, and gets up to the same place, at an even speed.
CHAIR_FRONT = 0.45
SIT_SECONDS = 0.75

_STANCE = 0.54  # the share of a cycle that a foot is on the floor


def walk(time):
    phase = time / WALK_SECONDS
    swing, sway = np.cos(2 * np.pi * phase), np.sin(2 * np.pi * phase)
    bounce = np.cos(4 * np.pi * (phase - 0.28))
    arms = np.cos(2 * np.pi * (phase - 0.04))
    return STANDING.but(
        right_foot=_stride(phase % 1, 1),
        left_foot=_stride((phase + 0.5) % 1, -1),
        right_arm=lerp(stances.SWUNG_FORWARD, stances.SWUNG_BACK, 0.5 + 0.5 * arms),
        left_arm=lerp(stances.SWUNG_FORWARD, stances.SWUNG_BACK, 0.5 - 0.5 * arms),
        hips=(0.014 * sway, 0.856 + 0.012 * bounce, 0),
        pelvis=(2, -8 * swing, 3.5 * sway),
        spine=(-0.5, 6 * swing, -2.5 * sway),
        chest=(-1.5 - 0.6 * bounce, 6 * swing, -2 * sway),
        head=(0.8 * bounce, -3 * swing, 2 * sway),
    )


def _stride(phase, side):
    """A foot that lands on its heel at phase 0."""
    travel = WALK_SPEED * WALK_SECONDS
    landing = 0.235
    if phase < _STANCE:
        pitch = -17 * smoothstep(0.11, 0, phase) + 36 * smoothstep(0.27, _STANCE + 0.08, phase)
        return foot(0.05 * side, landing - travel * phase, pitch, 5 * side)
    t = (phase - _STANCE) / (1 - _STANCE)
    # It leaves and meets the floor at the floor's own speed.
    z = landing - travel * (phase - smoothstep(0, 1, t))
    pitch = lerp(36 * smoothstep(0.27, _STANCE + 0.08, phase), -17, smoothstep(0.15, 0.95, t))
    return foot(0.055 * side, z, pitch, 5 * side, lift=0.045 * np.sin(np.pi * t) * (1.2 - t))


def sit_down():
    before_chair = _moved(STANDING, CHAIR_FRONT)
    lowering = _perched(before_chair, hips=(0, 0.75, 0.3), bow=17, seated=0.35)
    landing = _perched(before_chair, hips=(0, 0.585, 0.085), bow=12, seated=0.95, heels=30)
    settling = SEATED.shifted(spine=(-2, 0, 0), head=(2, 0, 0), hips=(0, -0.008, 0), right_foot=(0, 0.02, 0.06, 0, 0))
    poses = keyed((0, before_chair), (0.28, lowering), (0.56, landing), (0.8, settling), (1.1, SEATED))
    return lambda time: _moved(poses(time), -CHAIR_FRONT * max(1 - time / SIT_SECONDS, 0))


def stand_up():
    before_chair = _moved(STANDING, CHAIR_FRONT)
    leaning = _perched(before_chair, hips=(0, 0.585, 0.1), bow=17, seated=0.95, heels=28)
    rising = _perched(before_chair, hips=(0, 0.76, 0.32), bow=16, seated=0.3)
    poses = keyed((0, SEATED), (0.24, leaning), (0.5, rising), (SIT_SECONDS, before_chair))
    return lambda time: _moved(poses(time), -CHAIR_FRONT * time / SIT_SECONDS)


def _perched(standing, hips, bow, seated, heels=0):
    return standing.but(
        arms=lerp(stances.OVER_ARMREST, stances.ON_LAP, 0.5 * seated),
        right_foot=foot(0.06, CHAIR_FRONT, heels, 7, lift=heels * 0.0004),
        left_foot=foot(-0.06, CHAIR_FRONT, heels, -7, lift=heels * 0.0004),
        hips=hips,
        pelvis=(bow * 0.6, 0, 0),
        spine=(bow * 0.4, 0, 0),
        head=(-4, 0, 0),
        seated=seated,
    )


def _moved(pose, forward):
    step = (0, 0, forward, 0, 0)
    return pose.shifted(hips=step[:3], right_foot=step, left_foot=step)
