"""Storage and tables. The origin is on the floor: at the wall for what stands against one, else in the middle."""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.mesh import at
from kit.vectors import stack
from models.furniture import toiletries
from models.furniture.finishes import gloss, gold, lying
from models.furniture.wall_decor import beading, heart


def legs(half_width, half_depth, height):
    leg = gold(shapes.lathe([(0.023, height), (0.012, 0)], 6))
    return [leg.moved(x, 0, z) for x in (-half_width, half_width) for z in (-half_depth, half_depth)]


def fluted(plan, flutes, bottom, top, color):
    """A reeded drum round a plan, open at both ends. Its grooves are too fine to bake, so they are painted darker."""
    depth = curves.arc_lengths(plan)[-1] / flutes * 0.26
    outline = outlines.scalloped(plan, flutes, depth)
    drum = lying(shapes.grid([outlines.upright(outline, height) for height in (top, bottom)], wrap=True))
    in_groove = np.arange(len(drum.positions)) % 4 == 0
    return gloss(drum, palette.mix(color, palette.linear(color) ** 1.5 * 0.66, in_groove))


def _drawer(width, height, color, gap_color):
    """A raised front with a knob, inside a dark line that stands for the gap round it."""
    gap = shapes.polygon(outlines.rounded_rectangle(width + 0.014, height + 0.014, 0.029, 3)).moved(0, 0, 0.002)
    front = shapes.slab(outlines.rounded_rectangle(width, height, 0.022, 3), 0.018, 0.013)
    knob = shapes.lathe(curves.arc(0.024, 90, -50, 5), 10).rotated(pitch=90).moved(0, 0, 0.032)
    return [gloss(gap, gap_color), gloss(front, color), gold(knob)]


def drawers(width, top, color, front_color, depth=0.32):
    """Two drawers on legs, with golden knobs."""
    bottom = 0.13
    pitch = (top - bottom - 0.05) / 2
    parts = [
        gloss(shapes.box((width, top - bottom, depth), 0.026).moved(0, (top + bottom) / 2, depth / 2), color),
        at(legs(width / 2 - 0.05, depth / 2 - 0.05, bottom + 0.01), z=depth / 2),
    ]
    drawer = _drawer(width - 0.06, pitch - 0.014, front_color, color)
    return parts + [at(drawer, y=bottom + 0.025 + pitch * level, z=depth) for level in (0.5, 1.5)]


def counter(width, top, depth=0.37):
    return gloss(shapes.box((width, 0.052, depth), 0.023).moved(0, top - 0.026, depth / 2), palette.WHITE)


def display_case(color, lining, shelves):
    """An arched case above a chest; `shelves` is what stands on each of its three levels, lowest first."""
    radius, top, spring = 0.42, 0.62, 1.5
    outline = outlines.arch(radius, top, spring, 13)
    section = outlines.rounded_rectangle(0.06, 0.22, 0.03, 3)
    board = gloss(shapes.box((2 * radius, 0.03, 0.19), 0.012, 1).moved(0, -0.015, 0.095), palette.WHITE)
    heights = (top, top + 0.36, top + 0.72)
    return [
        drawers(0.92, top - 0.04, color, lining),
        counter(1.0, top),
        gloss(shapes.sweep(outlines.upright(outline, 0.1), section, up=(0, 0, 1)), color),
        gloss(shapes.polygon(outline).moved(0, 0, 0.012), lining),
        gold(heart(0.13).moved(0, spring + radius, 0.21)),
        [board.moved(0, height, 0) for height in heights[1:]],
        [at(things, y=height, z=0.11) for things, height in zip(shelves, heights)],
    ]


def trolley(color):
    tray = gloss(lying(shapes.slab(outlines.rounded_rectangle(0.4, 0.28, 0.06), 0.04, 0.014, 1, True)), color)
    handle = beading(outlines.arch(0.11, 0.06, 0.56, 7), 0.01, 0, closed=False, sides=5).rotated(yaw=90)
    wheel = gloss(shapes.ball(0.033, 6, 4), palette.CHAIR)
    return [
        [tray.moved(0, height, 0) for height in (0.15, 0.46)],
        [gold(handle.moved(x, 0, 0)) for x in (-0.2, 0.2)],
        [wheel.moved(x, 0.033, z) for x in (-0.2, 0.2) for z in (-0.11, 0.11)],
        at(toiletries.folded_towels((palette.WHITE, palette.FRAME)), y=0.19),
        at(toiletries.brush_pot(palette.VIOLET), -0.08, 0.5),
        at(toiletries.jar(0.05, palette.PEACH), 0.08, 0.5),
    ]


def round_table(radius, height):
    top = shapes.cylinder(radius, 0.04, 0.018, 20).moved(0, height - 0.04, 0)
    leg = shapes.tube(stack(0, [height - 0.03, 0], [radius * 0.5, radius * 0.8]), (0.018, 0.011), 6)
    return [gloss(top, palette.WHITE), [gold(leg.rotated(yaw=yaw)) for yaw in (0, 120, 240)]]
