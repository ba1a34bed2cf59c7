"""Things that hang on a wall. The origin is on the wall, in their middle."""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.mesh import at
from kit.vectors import FORWARD, lerp, stack
from models.furniture.finishes import bulb, gloss, gold, mirror_glass

FLAG_COLORS = (palette.PINK, palette.BUTTER, palette.MINT, palette.WHITE)


def beading(outline, radius, z, closed=True, sides=6):
    """A round moulding that follows an outline."""
    return shapes.tube(outlines.upright(outline, z), radius, sides, FORWARD, closed)


def flower_mirror(radius, color):
    disc = curves.circle(radius, 22)
    rim = beading(disc, 0.013, 0.034, sides=4)
    return [gloss(_petals(radius * 1.08, 10), color), gold(rim), mirror_glass(disc).moved(0, 0, 0.035)]


def clock(radius):
    disc = curves.circle(radius, 20)
    rim = beading(disc, 0.028, 0.02, sides=5)
    parts = [gloss(shapes.polygon(disc).moved(0, 0, 0.02), palette.WHITE), gloss(rim, palette.CAPE)]
    for spot in curves.circle(radius * 0.72, 12):
        parts.append(gloss(shapes.polygon(curves.circle(0.009, 5) + spot).moved(0, 0, 0.024), palette.PINK))
    for roll, reach in ((-58, 0.42), (60, 0.62)):
        hand = shapes.tube([(0, 0, 0.03), (0, radius * reach, 0.03)], (0.011, 0.006), 4).rotated(roll=roll)
        parts.append(gloss(hand, palette.CHAIR))
    return parts + [gold(shapes.ball(0.018, 6).moved(0, 0, 0.032))]


def plump(outline, depth):
    """An outline about the origin, stuffed like a cushion; open at the back and not yet painted."""
    rings = [stack(*(outline * size).T, depth * height) for size, height in ((0, 1), (0.6, 0.86), (0.9, 0.46), (1, 0))]
    return shapes.grid(rings, wrap=True)


def heart(width, points=20):
    return plump(outlines.heart(width, points), width * 0.2)


def _petals(radius, count):
    """A frill behind a disc of this radius."""
    inner = curves.circle(radius * 0.85, count * 5)
    outer = outlines.scalloped(curves.circle(radius * 1.16, 60), count, radius * 0.2, 5)
    crest = lerp(inner, outer, 0.85)
    rings = [outlines.upright(inner, 0.03), outlines.upright(crest, 0.028), outlines.upright(outer, 0.004)]
    return shapes.grid(rings, wrap=True)


def scissors(size):
    """Open, points up, `size` tall."""
    girths = np.outer([5, 7, 7.5, 5, 0], (0.01, 0.005))
    blade = shapes.tube(stack(0, [-0.22, 0, 0.2, 0.42, 0.56], 0), girths, 6, FORWARD)
    half = [blade, beading(curves.circle(0.125, 12) + (0.03, -0.33), 0.038, 0, sides=5)]
    half = [part.rotated(roll=25).scaled(size) for part in half]
    return [gold(part) for part in half] + [gold(part.mirrored().moved(0, 0, size * 0.03)) for part in half]


def emblem(radius):
    """The salon's sign: golden scissors on a rosette."""
    disc = curves.circle(radius, 20)
    face = shapes.slab(disc, 0.06, 0.016, 1)
    sign = at(scissors(radius * 1.55), z=0.072)
    return [gloss(_petals(radius, 12), palette.WHITE), gloss(face, palette.VIOLET), sign]


def shelf(width, contents):
    """The origin is at the back of its top; `contents` stand along its middle."""
    board = shapes.box((width, 0.04, 0.22), 0.018).moved(0, -0.02, 0.1)
    bracket = gold(shapes.tube([(0, -0.04, 0.16), (0, -0.11, 0.11), (0, -0.15, 0)], 0.01, 4))
    brackets = [bracket.moved(side * (width / 2 - 0.12), 0, 0) for side in (-1, 1)]
    return [gloss(board, palette.WHITE), brackets, at(contents, z=0.11)]


def _swag(width, sag, count):
    across = np.linspace(-1, 1, count)
    return stack(across * width / 2, sag * (across**2 - 1), 0.025)


def bunting(width, sag=0.2):
    """The origin is halfway between its two pins."""
    count = round(width / 0.19)
    cord = _swag(width, sag, count + 1)
    parts = [gloss(shapes.tube(cord, 0.006, 3, FORWARD), palette.WHITE)]
    flag = shapes.polygon(np.array([(0.072, 0), (-0.072, 0), (-0.014, -0.15), (0, -0.162), (0.014, -0.15)]))
    for index, (start, end) in enumerate(zip(cord, cord[1:])):
        slope = np.degrees(np.arctan2(end[1] - start[1], end[0] - start[0]))
        color = FLAG_COLORS[index % len(FLAG_COLORS)]
        parts.append(gloss(flag.rotated(roll=slope).moved(lerp(start, end, 0.5)), color))
    return parts + [gold(shapes.ball(0.018, 5, 3).moved(end)) for end in cord[[0, -1]]]


def fairy_lights(width, sag=0.2):
    cord = _swag(width, sag, round(width / 0.2) + 1)
    bulbs = [bulb(point + (0, -0.026, 0.01), 0.022) for point in cord[1:-1]]
    return [gloss(shapes.tube(cord, 0.006, 3, FORWARD), palette.WHITE), bulbs]
