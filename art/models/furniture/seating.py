"""Seats round the walls. The origin is on the floor under their middle, and they face +z."""
import numpy as np

from kit import curves, outlines, palette, shapes
from kit.mesh import at, placed
from kit.vectors import stack
from models.furniture.cabinets import fluted, legs
from models.furniture.finishes import gloss, gold
from models.furniture.wall_decor import heart


def channel(width, height, thickness, sides=8, cap_rings=4):
    """One stuffed rib of a fluted back: an upright, flattened capsule standing on the origin."""
    dome = curves.arc(width / 2, 90, 0, cap_rings) + (0, height - width / 2)
    return shapes.lathe([*dome, (width / 2, 0)], sides).scaled(1, 1, thickness / width)


def heart_cushion(color):
    front = heart(0.3)
    back = shapes.polygon(outlines.heart(0.3, 20)).flipped()
    return placed([gloss(front, color), gloss(back, color)], (0, 0.13, 0), (-16, 0, 0))


def shell_sofa(color, seat_color):
    parts = [
        legs(0.68, 0.2, 0.14),
        gloss(shapes.box((1.56, 0.16, 0.58), 0.06).moved(0, 0.2, 0), color),
        [gloss(shapes.box((0.66, 0.14, 0.5), 0.06).moved(x, 0.33, 0.06), seat_color) for x in (-0.33, 0.33)],
        [gloss(shapes.box((0.18, 0.36, 0.56), 0.085, 3).moved(x, 0.38, 0.01), color) for x in (-0.75, 0.75)],
    ]
    for across in np.linspace(-1, 1, 7):
        rib = channel(0.25, 0.74 - 0.2 * across**2, 0.17, 10).rotated(pitch=-5, roll=-9 * across)
        parts.append(gloss(rib.moved(0.58 * across, 0.24, -0.19), color))
    return parts + [at(heart_cushion(palette.BUTTER), 0.44, 0.42), at(heart_cushion(palette.PINK), -0.44, 0.42)]


def pouf(color):
    lid = shapes.lathe([(0, 0.355), (0.03, 0.37), (0.13, 0.368), (0.195, 0.34), (0.2, 0.3)], 16)
    band = shapes.lathe([(0.176, 0.05), (0.176, 0)], 16)
    return [fluted(curves.circle(0.172, 30), 12, 0.045, 0.31, color), gloss(lid, color), gold(band)]


def bench(color):
    seat = shapes.box((1.1, 0.15, 0.36), 0.065, 3).moved(0, 0.29, 0)
    return [legs(0.45, 0.11, 0.23), gloss(seat, color), at(heart_cushion(palette.BUTTER), 0.3, 0.33, -0.09)]


def _armchair(color, recline):
    back = [channel(0.19, height, 0.14).moved(x, 0, 0) for x, height in ((-0.15, 0.42), (0, 0.46), (0.15, 0.42))]
    arm = shapes.box((0.11, 0.3, 0.46), 0.052)
    return [
        legs(0.24, 0.17, 0.18),
        gloss(shapes.box((0.48, 0.2, 0.5), 0.07).moved(0, 0.27, 0.01), color),
        [gloss(arm.moved(x, 0.33, 0), palette.WHITE) for x in (-0.28, 0.28)],
        placed([gloss(rib, color) for rib in back], (0, 0.3, -0.17), (-recline, 0, 0)),
    ]


def hood_chair(color):
    """An armchair under a drying hood."""
    dome = shapes.lathe([*curves.arc(0.2, 90, 0, 6) * (1, 1.2), (0.195, -0.05)], 16)
    lining = shapes.lathe([(0.195, -0.05), (0, 0.1)], 16)
    rim = shapes.ring(0.2, 0.022, 16, 4).moved(0, -0.05, 0)
    hood = [gloss(dome, palette.WHITE), gloss(lining, color), gloss(rim, color)]
    hood.append(gold(shapes.ball(0.035, 6, 3).moved(0, 0.24, 0)))
    stand = shapes.tube(curves.spline([(0, 0.3, -0.27), (0, 0.9, -0.3), (0, 1.2, -0.2)], 5), 0.018, 6)
    return [_armchair(color, 6), gold(stand), placed(hood, (0, 1.13, -0.06), (-18, 0, 0))]


def wash_chair(color):
    """An armchair that leans back to a basin, which takes up the 0.7 m behind the origin."""
    profile = [(0, 0.76), (0.13, 0.78), (0.19, 0.87), (0.215, 0.885), (0.235, 0.865), (0.21, 0.77), (0.12, 0.69)]
    basin = shapes.lathe([*profile, (0.08, 0.6), (0.09, 0.1), (0.14, 0)], 14).scaled(1.15, 1, 0.9)
    water = shapes.lathe([(0, 0.84), (0.175, 0.84)], 14).scaled(1.15, 1, 0.9)
    spout = np.vstack([(0, 0.86), curves.arc(0.06, 180, -10, 7) + (0.06, 1.02)])
    tap = shapes.tube(stack(0, spout[:, 1], spout[:, 0] - 0.19), 0.014, 5)
    bubbles = ((0.06, 0.1, 0), (0.045, 0.03, 0.04), (0.04, -0.11, 0.02))
    foam = [shapes.ball(r, 8, 4).moved(x, 0.885, z) for r, x, z in bubbles]
    fittings = [gloss(basin, palette.WHITE), gloss(water, palette.SKY), gold(tap), [gloss(b, "#FFFFFF") for b in foam]]
    return [_armchair(color, 16), at(fittings, z=-0.5)]
