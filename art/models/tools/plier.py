"""A plier with a golden beak and fat grips. Its one blend shape closes it."""
import numpy as np

from kit import curves, palette, shapes
from kit.gltf import Node
from kit.vectors import stack, vec
from models.tools.fittings import GLOSS, LEAN, METAL, heart, held, outlined, shaded

HINGE = vec(0, 0.066, 0)
OPENING = 11  # degrees that each half swings
# One half when closed, from the hinge, as (x, y, radius): its jaw is on -x and its grip on +x.
STEEL = [
    (-0.004, -0.064, 0.004), (-0.009, -0.042, 0.0078), (-0.012, -0.018, 0.011),
    (0, 0.004, 0.009), (0.016, 0.032, 0.0065),
]
GRIP = [(0.0165, 0.036, 0.0105), (0.025, 0.064, 0.0135), (0.025, 0.096, 0.0135), (0.018, 0.126, 0.0105)]


def _rod(controls, count):
    xs, ys, radii = curves.spline(controls, count).T
    return shapes.rod(stack(xs, ys, 0), radii, 12)


def _half():
    grip = curves.spline(GRIP, 19)
    stretches = [grip[row : row + 2].T for row in (7, 10, 13)]
    bands = [shapes.tube(stack(xs, ys, 0), radii + 0.0005, 12) for xs, ys, radii in stretches]
    cuff = shapes.ring(0.0085, 0.004, 14, 8).rotated(roll=-26).moved(0.0145, 0.03, 0)
    return shaded([
        _rod(STEEL, 13).painted(palette.GOLD, METAL),
        _rod(GRIP, 19).painted(palette.CAPE, GLOSS),
        [part.painted(palette.WHITE, GLOSS) for part in (cuff, *bands)],
    ])


def _hinged(part, yaw):
    def swung(degrees):
        return part.rotated(yaw=yaw, roll=degrees).moved(HINGE)

    return swung(-OPENING).with_morph("Closed", swung(0).positions)


def nodes():
    halves = [_hinged(part, yaw) for part in outlined(_half()) for yaw in (0, 180)]
    button = shapes.ball((0.021, 0.021, 0.013), 18).painted(palette.WHITE, GLOSS)
    boss = shaded([button, heart(0.03, 0.013).moved(0, 0, -0.0115).painted(palette.PINK, GLOSS)])
    return held(Node("Plier", [halves, [part.moved(HINGE) for part in outlined(boss)]], rotation=LEAN))
