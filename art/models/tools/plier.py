"""A plier with a golden beak and fat grips. Its one blend shape closes it."""
import numpy as np

from kit import curves, palette, shapes
from kit.gltf import Node
from kit.vectors import stack, vec
from models.tools.fittings import GLOSS, LEAN, METAL, heart, held, shaded

HINGE = vec(0, 0.066, 0)
OPENING = 11  # degrees that each half swings
# One half when closed, from the hinge, as (x, y, radius): its jaw is on -x and its grip on +x.
STEEL = [(-0.004, -0.064, 0.004), (-0.009, -0.042, 0.0078), (-0.012, -0.018, 0.011), (0, 0.004, 0.009), (0.016, 0.032, 0.0065)]
GRIP = [(0.0165, 0.036, 0.0105), (0.025, 0.064, 0.0135), (0.025, 0.096, 0.0135), (0.018, 0.126, 0.0105)]


def _rod(controls, count):
    xs, ys, radii = curves.spline(controls, count).T
    return shapes.rod(stack(xs, ys, 0), radii, 12)


def _half():
    xs, ys, radii = curves.spline(GRIP, 7)[1:-1:2].T
    dots = [shapes.ball((0.0052, 0.0052, radius + 0.0012), 10).moved(x, y, 0) for x, y, radius in zip(xs, ys, radii)]
    cuff = shapes.ring(0.0085, 0.004, 14, 8).rotated(roll=-26).moved(0.0145, 0.03, 0)
    return shaded([
        _rod(STEEL, 13).painted(palette.GOLD, METAL),
        _rod(GRIP, 10).painted(palette.CAPE, GLOSS),
        [part.painted(palette.WHITE, GLOSS) for part in (cuff, *dots)],
    ])


def _hinged(part, yaw):
    def swung(degrees):
        return part.rotated(yaw=yaw, roll=degrees).moved(HINGE)

    return swung(-OPENING).with_morph("Closed", swung(0).positions)


def nodes():
    halves = [_hinged(part, yaw) for part in _half() for yaw in (0, 180)]
    boss = shaded([shapes.ball((0.021, 0.021, 0.013), 18).painted(palette.WHITE, GLOSS), heart(0.026, 0.012).moved(0, 0, -0.0115).painted(palette.PINK, GLOSS)])
    return held(Node("Plier", [halves, [part.moved(HINGE) for part in boss]], rotation=LEAN))
