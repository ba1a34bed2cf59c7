"""A pair of curtains on a pole. The origin is on the floor, below the middle of their window."""
import numpy as np

from kit import shapes
from kit.vectors import lerp, smoothstep, stack
from models.furniture.finishes import gloss, gold

RADIUS = 0.52  # half the width of the window that they fit
POLE_HEIGHT = 2.42
TIE_HEIGHT = 1.05


def curtains(color):
    reach = RADIUS + 0.3
    pole = shapes.tube(stack([-reach, reach], POLE_HEIGHT, 0.1), 0.014, 5)
    finial = shapes.ball(0.034, 6, 4).moved(reach, POLE_HEIGHT, 0.1)
    tie = shapes.ring(1, 0.3, 7, 3).scaled(0.075, 0.06, 0.05).rotated(roll=-14).moved(RADIUS + 0.185, TIE_HEIGHT, 0.09)
    side = [gloss(_drape(), color), gold(finial), gold(tie)]
    return [gold(pole), side, [part.mirrored() for part in side]]


def _drape():
    """Pleated, and gathered towards the wall's side of the window by its tie."""
    heights = np.array([POLE_HEIGHT + 0.04, 2.0, 1.6, 1.28, TIE_HEIGHT, 0.9, 0.56])[:, None]
    fall = np.clip((heights - TIE_HEIGHT) / (POLE_HEIGHT - TIE_HEIGHT), 0, 1)
    widths = 0.12 + 0.34 * np.sin(fall * np.pi / 2) ** 0.9 + 0.1 * smoothstep(TIE_HEIGHT, 0.6, heights)
    across = np.linspace(0, 1, 13)[None]
    pleats = np.abs(np.sin(across * 4 * np.pi)) * lerp(0.02, 0.05, widths / 0.46)
    return shapes.grid(stack(RADIUS + 0.245 - widths * (1 - across), heights, 0.085 + pleats))
