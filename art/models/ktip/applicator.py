"""The K-tip applicator: a little heat clamp with golden jaws. It stands on its tip, as every tool does."""
import numpy as np

from kit import curves, palette, shapes
from kit.gltf import Channel, Clip, Node
from kit.vectors import stack, vec
from models.tools.fittings import GLOSS, LEAN, METAL, heart, held, shaded

HINGE = vec(0, 0.075, 0)
JAW = [(-0.004, -0.07, 0.0042), (-0.0075, -0.056, 0.0072), (-0.01, -0.034, 0.009)]  # (x, y, radius) from the hinge
SLEEVE = [(-0.0105, -0.034, 0.0105), (-0.011, -0.016, 0.0125), (-0.007, 0.004, 0.013)]
BODY = [(0, 0.188), (0.013, 0.184), (0.021, 0.168), (0.0215, 0.14), (0.0195, 0.112), (0.0235, 0.088), (0.019, 0.074), (0, 0.07)]
OPENING = 13  # degrees that each jaw swings
HOVER = vec(0, 0.012, -0.034)  # at rest, from the point
STROKE_SECONDS = 0.24
# When the jaws close; animators/ktip.json calls back then. The game moves the tool on to the next point at that
# moment, so the clip steps back by as much and glides after it.
BOND_SECONDS = 0.07
POINT_SPACING = 0.04  # before the template scales the tool down


def _rod(controls):
    xs, ys, radii = curves.spline(controls, 7).T
    return shapes.rod(stack(xs, ys, 0), radii, 12)


def _jaw(name, yaw):
    parts = [_rod(JAW).painted(palette.GOLD, METAL), _rod(SLEEVE).painted(palette.WHITE, GLOSS)]
    return Node(name, shaded([part.rotated(yaw=yaw) for part in parts]), translation=HINGE)


def _body():
    lamps = [shapes.ball(0.0048, 10).moved(0, height, -0.0185) for height in (0.136, 0.15, 0.164)]
    return shaded([
        shapes.lathe(curves.spline(BODY, 22), 20).painted(palette.PINK, GLOSS),
        shapes.ring(0.0215, 0.0045, 22, 8).moved(0, 0.08, 0).painted(palette.GOLD, METAL),
        shapes.ring(0.011, 0.004, 16, 8).moved(0, 0.186, 0).painted(palette.GOLD, METAL),
        shapes.ball(0.0095, 12).moved(0, 0.192, 0).painted(palette.WHITE, GLOSS),
        heart(0.026, 0.011).moved(0, 0.108, -0.019).painted(palette.WHITE, GLOSS),
        [lamp.painted(color, GLOSS) for lamp, color in zip(lamps, (palette.BUTTER, palette.CAPE, palette.VIOLET))],
    ])


def nodes():
    clamp = Node("Clamp", _body(), children=[_jaw("LeftJaw", 0), _jaw("RightJaw", 180)], rotation=LEAN)
    return held(Node("Reach", children=[clamp]))


def _clip(name, times, places, openings):
    jaws = [Channel(jaw, "rotation", times, stack(0, 0, side * np.array(openings))) for jaw, side in (("LeftJaw", -1), ("RightJaw", 1))]
    return Clip(name, [Channel("Reach", "translation", times, places), *jaws])


def clips():
    bob = np.sin(np.linspace(0, 2 * np.pi, 13))
    idle = _clip("Idle", np.linspace(0, 1.6, len(bob)), HOVER + stack(0, 0.003 * bob, 0), OPENING + 2 * bob)
    pressed, behind = vec(0, -0.004, -0.012), vec(-POINT_SPACING, 0, 0)
    times = (0, BOND_SECONDS - 0.001, BOND_SECONDS, 0.11, 0.17, STROKE_SECONDS)
    places = [HOVER, pressed, pressed + behind, pressed + behind, HOVER * 1.3 + behind * 0.45, HOVER]
    return [idle, _clip("Active", times, places, (OPENING, 0, 0, 0, OPENING * 1.2, OPENING))]
