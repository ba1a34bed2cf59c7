import numpy as np

from kit import curves, palette, shapes
from models.furniture.finishes import bulb, gloss, gold


def sconce():
    """A globe held out from the wall; the origin is the middle of its plate."""
    plate = shapes.lathe([(0, 0.024), (0.04, 0.018), (0.055, 0)], 8).rotated(pitch=90).scaled(0.8, 1.3, 1)
    arm = shapes.tube(curves.spline([(0, 0, 0), (0, -0.05, 0.07), (0, -0.03, 0.13), (0, 0.04, 0.14)], 6), 0.01, 4)
    cup = shapes.lathe([(0, 0.06), (0.045, 0.07), (0.035, 0.04), (0, 0.025)], 8).moved(0, 0, 0.14)
    return [gold(plate), gold(arm), gold(cup), bulb((0, 0.13, 0.14), 0.07, 2.8)]


def floor_lamp(color):
    foot = shapes.lathe([(0.012, 1.3), (0.012, 0.07), (0.04, 0.035), (0.13, 0.02), (0.14, 0)], 10)
    shade = shapes.lathe([(0, 1.55), (0.11, 1.55), (0.125, 1.535), (0.2, 1.28), (0.19, 1.265), (0, 1.32)], 16)
    warmth = palette.mix(color, palette.LAMPLIGHT, np.clip((1.5 - shade.positions[:, 1]) * 2.2, 0, 1))
    return [gold(foot), gloss(shade, warmth), bulb((0, 1.265, 0), 0.05, 4.5)]
