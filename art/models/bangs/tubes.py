"""Lays a lock on the forehead as a tube's anchors, in head space."""
import numpy as np

from kit import curves, figure
from kit.documents import rounded
from kit.transforms import from_axes
from kit.vectors import direction, normalized
from models.hair import scalp

ANCHORS, SAMPLES = 5, 81
TIP_LIFT = 0.008  # metres above the skin, clear of brows and lashes
# Height along a lock, as a share of the hair's volume: out of the hair, over it, and down to the skin.
ARCH = ((0, 0.35), (0.14, 0.95), (0.34, 1.08), (0.6, 0.78), (0.82, 0.36), (1, 0))


def spine(parting, lock):
    """Evenly spaced points from the root to the tip."""
    directions = normalized(curves.resample(curves.spline(direction(*np.array(lock.way).T), 200), SAMPLES))
    along = np.linspace(0, 1, SAMPLES)
    arch = np.interp(along, *curves.spline(ARCH, 60).T)
    lift = TIP_LIFT + arch * (parting.volume - TIP_LIFT + 0.004) + lock.layer * np.sin(along * 2.6)
    return curves.resample(curves.relax(scalp.above(directions, lift, figure.head), 6), SAMPLES)


def pose(line, share):
    """Forward is along the lock, and up is away from the head."""
    index = round(share * (len(line) - 1))
    forward = curves.tangents(line)[index]
    right = normalized(np.cross(line[index] - scalp.CENTRE, forward))
    return {"position": rounded(line[index]), "rotation": rounded(from_axes(right, np.cross(forward, right), forward))}


def tube(style, lock, name):
    line = spine(style.parting, lock)
    shares = np.linspace(0, 1, ANCHORS)
    names = [f"Anchor{index}" for index in range(ANCHORS - 1)] + ["Tip"]
    on_left = bool(lock.way[1][0] > style.parting.yaw)  # of the parting, for one who faces her
    return {
        "name": name,
        "template": f"templates/minigames/bangs/{style.tips}_tube.json",
        "components": {
            "BezierPathController": {"forwardSize": rounded(curves.arc_lengths(line)[-1] * shares[1] / 3)},
            "BezierMeshAttacher": {"thickness": lock.width},
            "StrandView": {"tipTransform": "Tip", "isOnLeft": on_left},
        },
        "children": [{"name": anchor, **pose(line, share)} for anchor, share in zip(names, shares)],
    }
