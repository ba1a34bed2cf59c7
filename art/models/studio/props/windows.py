"""Arched windows with a painted view. The origin is on the floor, below their middle."""
from kit import outlines, palette, shapes
from models.furniture.curtains import RADIUS, curtains
from models.furniture.finishes import gloss
from models.furniture.wall_decor import beading
from models.studio import paintings

SILL = 0.72
SPRING = 1.72


def window(view_position, curtain_color):
    """`view_position` (0 to 1) picks the stretch of street that it shows."""
    outline = outlines.arch(RADIUS, SILL, SPRING, 13)
    bars = ([(0, SILL), (0, SPRING + RADIUS)], [(-RADIUS, SPRING), (RADIUS, SPRING)])
    sill = shapes.box((2 * RADIUS + 0.2, 0.06, 0.16), 0.026).moved(0, SILL - 0.02, 0.06)
    frame = beading(outline, 0.048, 0.015, closed=False, sides=5)
    woodwork = [sill, frame, *(beading(bar, 0.017, 0.015, False, 4) for bar in bars)]
    view = paintings.window_view(outline, view_position).moved(0, 0, 0.008)
    return [view, [gloss(part, palette.WHITE) for part in woodwork], curtains(curtain_color)]
