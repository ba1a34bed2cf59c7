"""Arched windows with a painted view. The origin is on the floor, below their middle."""
import numpy as np

from kit import outlines, palette, shapes
from kit.vectors import lerp, smoothstep, stack
from models.studio import paintings
from models.studio.finishes import gloss, gold
from models.studio.props.wall_decor import beading

RADIUS = 0.52
SILL = 0.72
SPRING = 1.72
POLE_HEIGHT = 2.42
TIE_HEIGHT = 1.05


def window(view_position, curtain_color):
    """`view_position` (0 to 1) picks the stretch of street that it shows."""
    outline = outlines.arch(RADIUS, SILL, SPRING, 13)
    bars = ([(0, SILL), (0, SPRING + RADIUS)], [(-RADIUS, SPRING), (RADIUS, SPRING)])
    sill = shapes.box((2 * RADIUS + 0.2, 0.06, 0.16), 0.026).moved(0, SILL - 0.02, 0.06)
    frame = beading(outline, 0.048, 0.015, closed=False, sides=5)
    woodwork = [sill, frame, *(beading(bar, 0.017, 0.015, False, 4) for bar in bars)]
    view = paintings.window_view(outline, view_position).moved(0, 0, 0.008)
    return [view, [gloss(part, palette.WHITE) for part in woodwork], curtains(curtain_color)]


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
